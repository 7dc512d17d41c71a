#pragma once

#include "core/game.h"
#include "core/profile/profile.h"

namespace game {

/// A thing on the map that the story changes, and whose look is therefore kept in the profile.
class TqMapObject : public Component {
 public:
  /// The scene fills the fields below; otherwise Setup takes them from the object.
  bool manualSetup = false;
  /// The key of its record.
  std::string objectName;
  Ref<Animator> animator;
  Ref<ParticleSystem> particle;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Collider> collider;

  void Setup();
  void LoadData();
  /// Into the profile in memory.
  void SaveData();

  void Teleport(Ref<Object> marker);
  void ToggleActive(bool state);

 private:
  /// Of several, the last one counts. Null when there is none.
  records::MapObject* FindRecord() const;
  records::MapObject& AddRecord() const;
  void Apply(const records::MapObject& record) const;
  void Store(records::MapObject& record) const;
};

}  // namespace game
