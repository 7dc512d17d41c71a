/*
 * Turns objects by levers, one step per use, and counts the steps. UseLeaver starts a turn; when
 * it ends, RotateObject fires the end event and lets every lever count it, not just the one that
 * was used. OnStart stores the starting angle and direction, which the counting relies on.
 */
#include "minigames/framework/props/tilting_room.h"

namespace game {
namespace {

/// In degrees.
constexpr float kSameAngle = 0.01f;

}  // namespace

DESCRIBE_ENUM(TiltingRoom::TiltingDirection, LEFT, RIGHT);
DESCRIBE_RECORD(TiltingRoom::TiltAction, FIELDS(delayTime, tiltEvent));
DESCRIBE_RECORD(TiltingRoom::TiltingLeaver, FIELDS(leaverID, tiltingObject, tiltingDirection, rotationAmount,
                                                   rotationSpeed, maxTilts, currentTiltState, canRotateBack));
DESCRIBE(TiltingRoom, Component, FIELDS(tiltingLeavers, endTiltingEvent, flatTitltEvent, angledTitltEvent),
         ACTIONS(UseLeaver, CheckIfTilted, ResetLeaver));

// With maxTilts at 2, two turns in the lever's own direction bring the count to 2 and set reverse.
// From then on each turn takes one off, until 0 clears reverse and restores the first direction.
void TiltingRoom::TiltingLeaver::CountStep(TiltingDirection direction) {
  currentRotation = tiltingObject->WorldRotation();
  currentTiltState += tiltingDirection == direction && !reverse ? 1 : -1;
  if (currentTiltState == 0) {
    reverse = false;
    tiltingDirection = originalDirection;
  } else if (currentTiltState == maxTilts) {
    reverse = true;
    const float furthest = startRot + StepAngle() * static_cast<float>(currentTiltState);
    if (std::abs(DeltaAngle(furthest, currentRotation.Angles().z)) >= kSameAngle) return;
    tiltingDirection = tiltingDirection == TiltingDirection::LEFT ? TiltingDirection::RIGHT : TiltingDirection::LEFT;
  }
}

void TiltingRoom::OnStart() {
  for (TiltingLeaver& leaver : tiltingLeavers) {
    leaver.originalDirection = leaver.tiltingDirection;
    leaver.currentRotation = leaver.tiltingObject->WorldRotation();
    leaver.startRot = leaver.currentRotation.Angles().z;
  }
}

void TiltingRoom::UseLeaver(int leaverID) {
  for (const TiltingLeaver& leaver : tiltingLeavers) {
    // A lever that is on its way back moves only if canRotateBack is set.
    if (leaver.leaverID != leaverID || (leaver.reverse && !leaver.canRotateBack)) continue;
    rotationCo.Stop();
    rotationCo = StartRoutine(RotateObject(&leaver));
  }
}

Routine TiltingRoom::RotateObject(const TiltingLeaver* leaver) {
  const Rotation from = leaver->tiltingObject->WorldRotation();
  // Aims from the last counted rotation, not from where the object stands. A turn of 30 degrees
  // cut short at 10 is thus followed by one that ends at 30, not at 40.
  const Rotation to = leaver->currentRotation * Rotation::AboutZ(leaver->StepAngle());
  const auto turn = [&](float t) { leaver->tiltingObject->SetRotation(Lerp(from, to, t)); };
  co_await Over(std::abs(leaver->rotationAmount) / leaver->rotationSpeed, turn,
                {.endOfFrame = true, .skipInstant = true});

  StartRoutine(InvokeInOrder(endTiltingEvent));
  // Copied first, because the loop reaches this lever too, and CountStep may flip its direction
  // before the others are compared with it.
  const TiltingDirection direction = leaver->tiltingDirection;
  for (TiltingLeaver& each : tiltingLeavers) each.CountStep(direction);
}

void TiltingRoom::CheckIfTilted(Ref<Object> tiltingObject) {
  // Exactly 0 counts as flat; any other angle, however small, counts as tilted.
  StartRoutine(InvokeInOrder(tiltingObject->LocalAngles().z != 0 ? angledTitltEvent : flatTitltEvent));
}

void TiltingRoom::ResetLeaver(int leaverID) {
  for (TiltingLeaver& leaver : tiltingLeavers) {
    if (leaver.leaverID == leaverID) leaver.currentTiltState = leaver.maxTilts;
  }
}

}  // namespace game
