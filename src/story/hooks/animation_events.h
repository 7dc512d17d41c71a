#pragma once

#include "core/game.h"

namespace game {

class Item;

/// Changes to the scene that an animation clip makes as it plays. The desktop edition's trackers remember them.
/// Whatever is missing makes an operation do nothing.
class AnimationEvents : public Component {
 public:
  /// Counted from 1.
  std::vector<Ref<Object>> particles;
  Ref<Object> objectToEnable;
  Ref<Object> objectToDisable;
  /// DestroyObject and EnableObject are not remembered.
  bool dontSaveAtTheEndOfAnimation = false;

  /// These two act on the image tagged "Blocker".
  static void ResetBlocker();
  static void FadeInBlocker();

  void DestroyObject() const;
  void EnableObject() const;
  void DisableObject() const;
  /// Shows the object of that name and lets it be tapped.
  static void ActivateObject(const std::string& name);

  void PlayParticleEffect(int i) const;
  void StopParticleEffect(int i) const;
  /// A copy, at this object's position.
  void SpawnParticleEffect(int i) const;
  void PlaySoundEffect() const;

  static void UnlockItem(const std::string& name);
  /// Takes the item's slot out of the bar, but leaves it in the scene.
  static void DestroyItemSlot(const std::shared_ptr<Item>& item);

  // These only tell the trackers, so a clip can have a change remembered before it shows it.
  void SaveDestroyObject() const;
  void SaveObjectToEnable() const;
  void SaveObjectToDisable() const;
  static void SaveActivateObject(const std::string& name);
  void SaveEnableParticle(int i) const;
  void SaveDisableParticle(int i) const;
  static void SaveUnlockItem(const std::string& name);

  /// In a single step.
  void FadeOut() const;
  void DestroyAnimation() const;
  static void UnloadScene();
  void GravityItemUnlock() const;

  static void PauseBackgroundMusic();
  static void UnpauseBackgroundMusic();
  static void StopBackgroundMusic();
  static void PlayBackgroundMusic();

 private:
  void OnStart() override { ResetBlocker(); }
  Ref<Object> Particle(int i) const { return HasIndex(particles, i - 1) ? particles[i - 1] : nullptr; }
};

}  // namespace game
