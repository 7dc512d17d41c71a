/*
 * Looks up the collider under the pointer on each update and passes its tag to HandControl, which
 * chooses the icon.
 */
#include "interaction/hand/hand_collision_detection.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "interaction/hand/hand_control.h"

namespace game {

DESCRIBE(HandCollisionDetection, Component);

void HandCollisionDetection::OnUpdate() {
  const auto hand = HandControl::Instance();
  if (!hand || !Camera::Main()) return;

  hit = ColliderAt(HandControl::MousePosition());
  if (!hit && hand->isEmpty && !collisionTag.empty()) {
    collisionTag.clear();
    // ClearHand hides the cursor, so SetHandIcon must follow to show it again for the empty tag.
    hand->ClearHand();
    hand->SetHandIcon(collisionTag);
  }
  if (!interactable) return;
  if (hit) collisionTag = hit->Owner().Tag();
  hand->SetHandIcon(collisionTag);
}

}  // namespace game
