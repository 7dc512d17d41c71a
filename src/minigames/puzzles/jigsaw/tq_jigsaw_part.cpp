/*
 * Turns the touches on one part into a tap, which rotates it, or a drag, which moves it.
 * OnPointerDown opens a hold, OnUpdate decides whether it has become a drag and moves the part,
 * and Release closes it, whether the finger was lifted or the game paused. Release then glides the
 * part to its target through Place or lets it shrink back. Jigsaw has to be set before
 * SetDragLimits is called, and a press without it is ignored.
 */
#include "minigames/puzzles/jigsaw/tq_jigsaw_part.h"

#include "core/launch/game_manager_mobile.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/jigsaw/tq_jigsaw_minigame.h"

namespace game {

DESCRIBE(TqJigsawPart, Component, FIELDS(scaleAnimation, useOffset), ACTIONS(SetDragLimits));

namespace {

/// A press that lasts longer, or strays more pixels, is a drag.
constexpr float kLongestTap = 0.2f, kTapSlack = 1;
constexpr float kHeldScale = 1.2f;
constexpr float kAnimationSeconds = 0.3f;
constexpr Pace kPace{.endOfFrame = true, .inclusive = true};

}  // namespace

void TqJigsawPart::SetDragLimits() {
  if (!Jigsaw) return LogError("Jigsaw Minigame has not been set!");
  const Ref<BoxCollider> area = Jigsaw->draggableArea.As<BoxCollider>();
  if (!area) return LogError("Jigsaw draggable area is null!");
  limits = Rect::Around(area->WorldBounds().Center(), glm::abs(area->size));
}

void TqJigsawPart::OnPointerDown() {
  if (!Jigsaw || GameManagerMobile::IsLoadingScene() || Input::TouchCount() > 1) return;
  CameraController::cameraPermission = {.canZoom = false, .canMove = false};
  Animate(Resize(kHeldScale));
  hold = Hold{Pointer::Position(), useOffset ? Vec2(Owner().Position() - Pointer::WorldPoint()) : Vec2(0)};
  // All loose colliders go off, this one too; OnUpdate brings back this part's own once it is
  // dragged, Release those of the rest.
  Jigsaw->TurnAllOff();
  Jigsaw->PartSelected(this);
}

void TqJigsawPart::OnUpdate() {
  if (!hold || Input::TouchCount() != 1) return;
  if (GameManagerMobile::IsPaused()) return Release();

  hold->buttonDownDuration += Time::Delta();
  const Vec2 strayed = glm::abs(Pointer::Position() - hold->pressedAt);
  // Once set it stays set: 0.1 s with 3 pixels is a drag, and 0.1 s with exactly 1 pixel is still
  // a tap.
  hold->dragged |= hold->buttonDownDuration > kLongestTap || std::max(strayed.x, strayed.y) > kTapSlack;
  if (!hold->dragged) return;

  SetColliderEnabled(&Owner(), true);
  // SetPosition takes the pointer's depth, so the local one that the stack gave is put back
  // afterwards.
  const float depth = Owner().LocalPosition().z;
  const Vec3 pointer = Pointer::WorldPoint();
  Owner().SetPosition(WithZ(Vec2(pointer) + hold->clickOffset, pointer.z));
  Owner().SetLocalPosition(WithZ(Vec2(Owner().LocalPosition()), depth));
}

void TqJigsawPart::Release() {
  if (!hold) return;
  const bool wasTap = !std::exchange(hold, std::nullopt)->dragged;
  CameraController::SetPermissionToDefault();
  // A tap goes on to the test below, so a turn to upright over the target fixes the part.
  if (wasTap) Turn();

  if (FitsUnderPointer()) {
    Jigsaw->tqSound->PlayAudio(Jigsaw->correctSound);
    // Must come before TurnAllOn, which would otherwise switch its collider on again.
    Jigsaw->PartPlaced(this);
    Animate(Place());
  } else {
    Animate(Resize(1));
  }
  Jigsaw->TurnAllOn();
  KeepInArea();
}

void TqJigsawPart::Turn() const {
  Jigsaw->tqSound->PlayAudio(Jigsaw->rotateSound);
  const Vec3 angles = Owner().Angles();
  const auto step = static_cast<float>(Jigsaw->rotationAngle);
  // A part that would come to one of these angles falls into step with the upright ones.
  const int wholeDegrees = static_cast<int>(angles.z) - Jigsaw->rotationAngle;
  // The fraction is dropped only for the test: at a step of 90, 180.4 compares as 90 and turns to
  // 90.4.
  Owner().SetAngles(WithZ(angles, wholeDegrees == 270 || wholeDegrees == 240 ? -step : angles.z - step));
}

bool TqJigsawPart::FitsUnderPointer() {
  const Ref<Collider> target = Jigsaw->GetPartCollider(this);
  // Truncation counts 0.7 degrees as upright but not 1. The target must lie under the pointer, not
  // under the part's middle.
  return static_cast<int>(Owner().Angles().z) == 0 && Contains(CollidersAt(Pointer::WorldPoint()), target);
}

/// Tests the middles of the right, left, bottom and top edges in turn. An edge at or past a limit brings the part's
/// centre to half its size inside that limit; so a part wider than the area ends with its left edge on the left limit.
void TqJigsawPart::KeepInArea() const {
  const Ref<Collider> collider = Get<Collider>();
  if (!collider) return;
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1)}) {
    const Rect bounds = collider->WorldBounds();
    const Vec2 half = bounds.Size() / 2.f, edge = bounds.Center() + side * half;
    Vec3 centre = Owner().Position();
    for (const int axis : {1, 0}) {
      if (edge[axis] >= limits.max[axis]) {
        // With a limit of 5 and a half width of 1, a right edge at 6 puts the centre at 4.
        centre[axis] = limits.max[axis] - half[axis];
      } else if (edge[axis] <= limits.min[axis]) {
        centre[axis] = limits.min[axis] + half[axis];
      }
    }
    Owner().SetPosition(centre);
  }
}

void TqJigsawPart::Animate(Routine animation) {
  // Two routines must not set the scale at once.
  animating.Stop();
  animating = StartRoutine(std::move(animation));
}

Routine TqJigsawPart::Resize(float scale) const {
  BlockInput(true);
  if (scaleAnimation) {
    const Vec3 from = Owner().LocalScale();
    co_await Over(kAnimationSeconds, [&](float t) { Owner().SetLocalScale(Lerp(from, Vec3(scale), t)); }, kPace);
  }
  BlockInput(false);
}

Routine TqJigsawPart::Place() {
  BlockInput(true);
  const Vec3 from = Owner().Position(), heldScale = Owner().LocalScale();
  const Vec3 to = Jigsaw->GetPartCollider(this)->Owner().Position();
  const auto step = [&](float t) {
    Owner().SetPosition(Lerp(from, to, t));
    if (scaleAnimation) Owner().SetLocalScale(Lerp(heldScale, Vec3(1), t));
  };
  co_await Over(kAnimationSeconds, step, kPace);
  BlockInput(false);
  // Not before the part rests, as this may run the finish events.
  Jigsaw->PartArrived(this);
}

}  // namespace game
