/*
 * Flies a picked item's picture to its slot: the routine started by MoveItem waits a moment, plans
 * one or two legs, flies them in turn and lands, which enables the slot and destroys this object.
 * Timing and the rest on the way come from ItemEffects, looked up after the wait. Flights may
 * overlap, so they share a count: the first to take off saves the camera's zoom and motion and
 * switches them off, and the landing that brings the count to zero restores them.
 */
#include "interaction/effects/picked_item_movement.h"

#include "core/camera/camera_controller.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "interaction/effects/item_effects.h"
#include "interaction/inventory/toolbar_control.h"

namespace game {
namespace {

constexpr float kTakeOffDelay = 0.2f, kLingerSeconds = 1;
constexpr float kTakeOffScale = 1.5f, kCenterScale = 2;
constexpr int kTrailOrder = 101;

Vec2 RandomBend(float low, float high) { return {RandomFloat(low, high), RandomFloat(low, high)}; }

/// A slot beyond the visible ones is met at the last place in view, to which the bar now scrolls it.
Vec2 AimAt(const Ref<Object>& slot) {
  constexpr int kLastInView = ToolbarControl::kVisibleSlots - 1;
  // A missing slot counts as index -1 and takes the early return, with no scrolling.
  const int index = slot ? slot->SiblingIndex() : -1;
  const auto toolbar = ToolbarControl::Instance();
  if (index <= kLastInView || !toolbar) return ItemEffects::GetSlotPosition(index);

  // If 4 were the last index in view, slot 5 would be met at place 4, and slot 6 at place 4 +
  // inventoryStep.
  const Vec2 place = ItemEffects::GetSlotPosition(kLastInView + (index > kLastInView + 1 ? toolbar->inventoryStep : 0));
  toolbar->PositionBar();
  return place;
}

}  // namespace

DESCRIBE_ENUM(BezierCurve, Direct, Linear, Quadratic, Cubic);
DESCRIBE(PickedItemMovement, Component);

void PickedItemMovement::OnEnable() { Scenes::SceneLoaded().Connect(this, &PickedItemMovement::OnSceneLoaded); }
void PickedItemMovement::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

// An additive load changes nothing. After a single one, a flight already in the air that outlives
// the load may still land and enable its slot but, no longer counted, it leaves the camera
// settings alone.
void PickedItemMovement::OnSceneLoaded(const std::string&, LoadMode mode) {
  if (mode != LoadMode::Single) return;
  Owner().Child(0)->Get<Image>()->SetEnabled(false);
  Get<ParticleSystem>()->Stop();
  StopCounting();
}

void PickedItemMovement::SetPicture(const std::shared_ptr<Sprite>& sprite) const {
  Owner().Child(0)->Get<Image>()->sprite = sprite;
}

void PickedItemMovement::MoveItem(BezierCurve curve, Ref<Object> slot) {
  bezierCurve = curve;
  StartRoutine(LateMoveItem(slot));
}

Routine PickedItemMovement::LateMoveItem(Ref<Object> slot) {
  co_await Seconds(kTakeOffDelay);
  const auto effects = ItemEffects::Instance();
  if (!effects) co_return Destroy(&Owner());
  if (bezierCurve == BezierCurve::Direct) {
    effects->waitInCenter = false;
    effects->waitTime = 0;
  }
  // Copied before take-off, since a direct flight that starts meanwhile resets the shared
  // waitTime. With itemSpeed 0.5 and waitTime 1, two legs take 0.5 + 1 + 0.5 = 2 seconds after the
  // delay.
  const float legSeconds = effects->itemSpeed, restSeconds = effects->waitTime;
  const std::vector<Leg> legs = PlanLegs(AimAt(slot));
  SetCurves(legs.front());

  TakeOff();
  for (const Leg& leg : legs) {
    co_await Fly(leg, legSeconds);
    if (!leg.toSlot) co_await Seconds(restSeconds);
  }
  Land(slot, legs.size() == 1);
}

std::vector<PickedItemMovement::Leg> PickedItemMovement::PlanLegs(Vec2 destinationToSlot) const {
  const Vec2 here = Owner().Position();
  if (bezierCurve == BezierCurve::Direct) return {{here, destinationToSlot, true}};

  const Vec2 center = Vec2(Camera::Main()->Owner().Position()) - Vec2(0, 1);
  const Leg toCenter{here, center, false}, toSlot{center, destinationToSlot, true};
  return ItemEffects::Instance()->waitInCenter ? std::vector{toCenter, toSlot} : std::vector{toSlot};
}

/// A second leg keeps the bends of the first.
void PickedItemMovement::SetCurves(const Leg& leg) {
  // From (0, 0) to (4, 0) both controls begin at (2, 0). The quadratic bend then puts the first
  // between (-1, -3) and (0, -2), so it pulls down and to the left; cubic bends may go either way
  // on both axes.
  firstCurveControl = secondCurveControl = (leg.start + leg.destination) / 2.f;
  if (bezierCurve == BezierCurve::Quadratic) firstCurveControl += RandomBend(-3, -2);
  if (bezierCurve == BezierCurve::Cubic) {
    firstCurveControl += RandomBend(-3, 3);
    secondCurveControl += RandomBend(-3, 3);
  }
}

Routine PickedItemMovement::Fly(Leg leg, float seconds) {
  const auto scale = [this](float size) { Owner().SetLocalScale({size, size, 1}); };
  if (leg.toSlot) Get<ParticleSystem>()->order = kTrailOrder;

  const auto step = [&](float t) {
    // Towards the centre the picture grows from 1.5 to 2. Towards the slot it shrinks from 2 to 1,
    // but one that is already at 1 or smaller keeps its size.
    if (!leg.toSlot) {
      scale(Lerp(kTakeOffScale, kCenterScale, t));
    } else if (Owner().LocalScale().x > 1) {
      scale(Lerp(kCenterScale, 1, t));
    }
    Owner().SetPosition(WithZ(PointAt(leg, t), Owner().Position().z));
  };
  co_await Over(seconds, step, {.endOfFrame = true, .inclusive = true, .overshoot = true});
}

// Curves come from repeated blending: for the points (0, 0), (2, -2) and (4, 0), t = 0.5 gives (1,
// -1) and (3, -1), then (2, -1) between them.
Vec2 PickedItemMovement::PointAt(const Leg& leg, float t) const {
  const auto linear = [t](Vec2 a, Vec2 b) { return LerpUnclamped(a, b, t); };
  const auto quadratic = [&](Vec2 a, Vec2 b, Vec2 c) { return linear(linear(a, b), linear(b, c)); };
  switch (bezierCurve) {
    case BezierCurve::Linear:
      return linear(leg.start, leg.destination);
    case BezierCurve::Quadratic:
      return quadratic(leg.start, firstCurveControl, leg.destination);
    case BezierCurve::Cubic:
      return linear(quadratic(leg.start, firstCurveControl, secondCurveControl),
                    quadratic(firstCurveControl, secondCurveControl, leg.destination));
    default:
      return Lerp(leg.start, leg.destination, t);
  }
}

void PickedItemMovement::TakeOff() {
  isCounted = true;
  const auto camera = CameraController::Instance();
  // A later flight must not save: zoom and motion are already off by then, and restoring those
  // values would leave the view locked.
  if (++*flightsInTheAir > 1 || !camera) return;
  startingCameraZoom = std::exchange(camera->zoom, false);
  startingCameraMove = std::exchange(camera->motion, false);
}

void PickedItemMovement::Land(const Ref<Object>& slot, bool inOneLeg) {
  ItemEffects::EnableSlot(slot);
  Owner().Child(0)->SetActive(false);
  DestroyAfter(&Owner(), kLingerSeconds);

  // Read before StopCounting clears it.
  const bool heldTheCamera = isCounted;
  StopCounting();
  LogError("{} end {}", inOneLeg ? "True" : "False", *flightsInTheAir);
  if (const auto camera = CameraController::Instance(); camera && heldTheCamera && *flightsInTheAir == 0) {
    camera->zoom = *startingCameraZoom;
    camera->motion = *startingCameraMove;
  }
}

void PickedItemMovement::StopCounting() {
  // Landing, a scene load and destruction all come here; the exchange takes a flight off the count
  // just once.
  if (std::exchange(isCounted, false)) --*flightsInTheAir;
}

}  // namespace game
