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
  // A box takes its picture's size only when it is created, which may be after the jigsaw.
  if (area->size != Vec2(0)) limits = Rect::Around(area->WorldBounds().Center(), glm::abs(area->size));
}

void TqJigsawPart::OnPointerDown() {
  if (!limits) SetDragLimits();
  if (!Jigsaw || GameManagerMobile::IsLoadingScene() || Input::TouchCount() > 1) return;
  CameraController::cameraPermission = {.canZoom = false, .canMove = false};
  Animate(Resize(kHeldScale));
  hold = Hold{Pointer::Position(), useOffset ? Vec2(Owner().Position() - Pointer::WorldPoint()) : Vec2(0)};
  Jigsaw->TurnAllOff();
  Jigsaw->PartSelected(this);
}

void TqJigsawPart::OnUpdate() {
  if (!hold || Input::TouchCount() != 1) return;
  if (GameManagerMobile::IsPaused()) return Release();

  hold->buttonDownDuration += Time::Delta();
  const Vec2 strayed = glm::abs(Pointer::Position() - hold->pressedAt);
  hold->dragged |= hold->buttonDownDuration > kLongestTap || std::max(strayed.x, strayed.y) > kTapSlack;
  if (!hold->dragged) return;

  SetColliderEnabled(&Owner(), true);
  Owner().SetPosition(WithZ(Vec2(Pointer::WorldPoint()) + hold->clickOffset, Owner().Position().z));
}

void TqJigsawPart::Release() {
  if (!hold) return;
  const bool wasTap = !std::exchange(hold, std::nullopt)->dragged;
  CameraController::SetPermissionToDefault();
  if (wasTap) Turn();

  if (FitsUnderPointer()) {
    Jigsaw->tqSound->PlayAudio(Jigsaw->correctSound);
    Jigsaw->PartPlaced(this);
    Animate(Place());
  } else {
    Animate(Resize(1));
    KeepInArea();
  }
  Jigsaw->TurnAllOn();
}

void TqJigsawPart::Turn() const {
  Jigsaw->tqSound->PlayAudio(Jigsaw->rotateSound);
  const Vec3 angles = Owner().Angles();
  const auto step = static_cast<float>(Jigsaw->rotationAngle);
  // A part that would come to one of these angles falls into step with the upright ones.
  const int wholeDegrees = static_cast<int>(angles.z) - Jigsaw->rotationAngle;
  Owner().SetAngles(WithZ(angles, wholeDegrees == 270 || wholeDegrees == 240 ? -step : angles.z - step));
}

bool TqJigsawPart::FitsUnderPointer() {
  const Ref<Collider> target = Jigsaw->GetPartCollider(this);
  return static_cast<int>(Owner().Angles().z) == 0 && Contains(CollidersAt(Pointer::WorldPoint()), target);
}

void TqJigsawPart::KeepInArea() const {
  if (!limits) return;
  const Rect bounds = Get<Collider>()->WorldBounds();
  Owner().Move(WithZ(glm::max(limits->min - bounds.min, 0.f) + glm::min(limits->max - bounds.max, 0.f), 0));
}

void TqJigsawPart::Animate(Routine animation) {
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
  Jigsaw->PartArrived(this);
}

}  // namespace game
