/*
 * Looks up the hand and its collision detector once, at creation; a second copy returns before it
 * can set either again.
 */
#include "desktop/ui/cursor/cursor_behaviour.h"

#include "interaction/hand/hand_collision_detection.h"
#include "interaction/hand/hand_control.h"

namespace game {

DESCRIBE(CursorBehaviour, Component);

void CursorBehaviour::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  Control = HandControl::Instance();
  Collision = HandCollisionDetection::Instance();
}

}  // namespace game
