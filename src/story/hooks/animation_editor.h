#pragma once

#include "core/game.h"

namespace game {

class CharacterMovementController;
class ItemBehaviour;

/// Numbered lists of things for an animation clip or an event list to do. A number outside its list is ignored.
class AnimationEditor : public Component {
 public:
  enum class Switch { disable, enable };

  struct Fader {
    enum class fadeType { fadeIn, fadeOut };

    Ref<SpriteRenderer> sprite;
    /// With no time it changes nothing.
    float time = 0;
    fadeType fading = fadeType::fadeIn;
  };

  struct EventObject {
    Ref<Object> obj;
    Switch ObjectState = Switch::disable;
  };

  struct ColliderObject {
    Ref<Collider> coll;
    Switch ObjectState = Switch::disable;
  };

  struct ParticleObject {
    enum class state { play, stop };

    Ref<ParticleSystem> particleSystem;
    state particleAction = state::play;
  };

  struct CharacterEvent {
    enum class CharacterEvents { teleport, face, move };

    Ref<CharacterMovementController> character;
    CharacterEvents eventToDo = CharacterEvents::teleport;
    Ref<Object> marker;
    bool faceMarker = false;
  };

  std::vector<EventList> events;
  std::vector<Fader> faders;
  std::vector<EventObject> objects;
  std::vector<ColliderObject> colliders;
  std::vector<ParticleObject> particles;
  std::vector<Ref<ItemBehaviour>> addItemAction;
  std::vector<CharacterEvent> characterEvents;

  void InvokeEvent(int eventIndex) const;
  void InvokeAll() const;
  void Fade(int fadeIndex);
  void FadeAll();
  void Enable(int objIndex) const;
  void EnableAll() const;
  void EnableCollider(int index) const;
  void PlayParticle(int index) const;
  /// All events, then all fades, then all objects.
  void TriggerAll();
  /// As if the item were tapped.
  void AddItemAction(int index) const;
  /// The move never advances a cutscene.
  void InvokeCharacterEvent(int index) const;
  void AnimationPlay(const std::shared_ptr<AnimationClip>& clip) const;
  static void Log(const std::string& s);
  static void IsHandEmpty(bool state);

  // These act on the first slot of the minigame's bar that holds the item; DestroySlot acts on all.
  static void ChangeInventoryImage(const std::string& itemName);
  static void CloseComposite(const std::string& itemName);
  static void SetStayActive(const std::string& itemName);
  static void EnableComposite(const std::string& itemName);
  static void DisableComposite(const std::string& itemName);
  static void DestroySlot(const std::string& itemName);

 private:
  void StartFade(int fadeIndex);
};

}  // namespace game
