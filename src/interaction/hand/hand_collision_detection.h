#pragma once

#include "core/game.h"

namespace game {

/// Tells the hand the tag of whatever lies under the pointer.
class HandCollisionDetection : public Component, public Single<HandCollisionDetection> {
 public:
  /// Empty when there is nothing.
  std::string collisionTag;
  /// Whether tags are taken up.
  bool interactable = true;
  Ref<Collider> hit;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnUpdate() override;
};

}  // namespace game
