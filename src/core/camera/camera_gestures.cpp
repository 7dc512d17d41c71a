// How touches move the view: one finger pans, two pinch.
#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/framework/minigame.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

constexpr float kPinchZoomTime = 0.25f;
constexpr float kPinchPanTime = 0.5f;
/// A pinch whose middle strays no further than this, in units, does not pan.
constexpr float kPinchPanSlack = 0.7f;
/// Units per frame.
constexpr float kSlowestGlide = 0.1f;

std::optional<Touch> TouchAt(int index) {
  if (index >= Input::TouchCount()) return std::nullopt;
  return Input::GetTouch(index);
}

/// A tutorial allows only the pinch that its step asks for, and goes on when that comes.
bool OfferPinchToTutorial(bool zoomsIn) {
  const auto tutorial = TutorialController::Instance();
  if (!tutorial || !tutorial->isPlaying) return true;
  const auto step = tutorial->GetCurrentSequence();
  if (!step || !step->isZoomTutorial || !(zoomsIn ? step->zoomIn : step->zoomOut)) return false;
  // Comes with the first pinch that fits, so the next frame's pinch is judged by the step that
  // follows.
  tutorial->NextSequence();
  return true;
}

}  // namespace

// The order matters: the touches are read first, then Pan measures from the finger's point of the
// last frame, and only after that is the point renewed. A drag is therefore the way of one frame,
// not of the whole gesture.
void CameraController::TakeInput() {
  twoTapBlocker->SetEnabled(Input::TouchCount() >= 2);
  TrackTouches();
  if (followTarget && targetToFollow) Follow();
  if (motion && Input::TouchCount() <= 1 && cameraPermission->canMove) Pan();
  // Also while it does not pan, or the view would leap when a finger that has pinched goes on alone.
  if (firstTouch) finger1WorldPos = GetPlaneMousePos(firstTouch->position);

  if (!zoom || !cameraPermission->canZoom) return;
  if (firstTouch && secondTouch) Pinch();
  // Undoes what Pinch did to motion. In a minigame whose scene forbids panning, zooming in allows
  // it, and returning to the largest size forbids it again.
  if (isMinigame && !IsZoomed()) motion = minigameMotion;
}

void CameraController::TrackTouches() {
  const std::optional<Touch> previous = std::exchange(firstTouch, TouchAt(0));
  secondTouch = TouchAt(1);
  if (!firstTouch) return BlockSceneInMinigame(false);
  // When the first of two fingers lifts, the other becomes touch 0. Starting afresh from its own
  // point keeps the view from leaping by the gap between them.
  if (!previous || previous->fingerId != firstTouch->fingerId) finger1WorldPos = GetPlaneMousePos(firstTouch->position);
}

void CameraController::BlockSceneInMinigame(bool on) {
  if (Minigame::CurrentMinigame()) ActivateSceneBlocker(on);
}

// The plane camera measures with the main camera's size and its crop, so that the view moves as far as the finger
// also between black bands.
Vec3 CameraController::GetPlaneMousePos(Vec2 screenPoint) const {
  planeCamera->size = orthoCamera->size;
  planeCamera->viewport = orthoCamera->viewport;
  const Ray ray = planeCamera->ScreenPointToRay(screenPoint);
  // The distance along the ray to the plane where the fixed axis is 0: from a height of 10 with a
  // direction of -0.5 it is 20. A ray parallel to the plane never meets it and gives the origin.
  const float approach = ray.direction[FixedAxis()];
  return approach != 0 ? ray.PointAt(-ray.origin[FixedAxis()] / approach) : Vec3(0);
}

Vec3 CameraController::GetDragPos(Vec3 planePoint) const {
  // Old point minus new, since the view must go against the finger: a finger that moves 2 to the
  // right sends the camera 2 to the left, and the ground stays under it.
  Vec3 way = finger1WorldPos - planePoint;
  way[FixedAxis()] = 0;
  return way;
}

void CameraController::Follow() {
  const Vec3 target = targetToFollow->Position();
  const Vec3 goal = Vec3(target.x, Position().y, target.z) + offset;
  // The smooth way covers a fixed part of the rest in a frame: at 0.125 a target 8 away brings a
  // step of 1, then 0.875. PlaceAt also drops the goal of an earlier drag.
  PlaceAt(GetPosInBounds(smoothFollow ? Lerp(Position(), goal, smoothFollowSpeed) : goal));
}

void CameraController::Pan() {
  const bool moved = firstTouch && firstTouch->phase == Touch::Phase::Moved;
  const Vec3 way = moved ? GetDragPos(GetPlaneMousePos(firstTouch->position)) : Vec3(0);
  BlockSceneInMinigame(way != Vec3(0));
  if (way == Vec3(0)) return;

  ResetOffset();
  followTarget = false;
  // Adds to the goal and not to the camera's place, which lags behind; otherwise part of a quick
  // drag would be lost.
  currentPosition = GetPosInBounds(currentPosition + way);
  change = true;
  // One routine serves all drags. It does not end by itself but waits for change to be set again.
  if (!smoothMove) smoothMove = StartRoutine(SmoothMoveToPosition());
}

Routine CameraController::SmoothMoveToPosition() {
  float elapsed = 0;
  Vec3 from(0), speed(0);
  bool gliding = false;
  for (;; co_await NextFrame()) {
    if (!motion || !cameraPermission->canMove) continue;
    const bool setsOut = std::exchange(change, false);
    if (setsOut) {
      elapsed = 0;
      from = Position();
    }
    // The first test guarantees a step for a new drag even when the delay is 0.
    if (setsOut || elapsed < smoothMovementDelay) {
      elapsed += Time::Delta();
      const Vec3 before = Position();
      Owner().SetPosition(GetPosInBounds(Lerp(from, currentPosition, Fraction(elapsed, smoothMovementDelay))));
      speed = Position() - before;
      // A glide begins only if no finger is down when the view catches up; a finger that rests
      // until then leaves the view still.
      gliding = Input::TouchCount() == 0 && elapsed >= smoothMovementDelay;
    } else if (gliding) {
      PlaceAt(GetPosInBounds(currentPosition + speed));
      // With a speed of 1 and a friction of 0.4 the steps are 1, 0.6, 0.36, 0.216 and about 0.13;
      // the next would be below kSlowestGlide, so the glide ends.
      speed -= speed * glideFriction;
      gliding = glm::length(speed) > kSlowestGlide;
    }
  }
}

void CameraController::Pinch() {
  const auto either = [&](Touch::Phase phase) { return firstTouch->phase == phase || secondTouch->phase == phase; };
  const Vec3 middle = GetPlaneMousePos((firstTouch->position + secondTouch->position) / 2.f);
  // A finger that joins sets a new start for the pan, so the middle is compared only with points
  // of the same pair.
  if (either(Touch::Phase::Began)) {
    BlockSceneInMinigame(true);
    followTarget = false;
    zoomStartMiddlePoint = middle;
    zoomStartPos = currentPosition;
  } else if (either(Touch::Phase::Moved)) {
    ZoomWithPinch();
    PanWithPinch(zoomStartMiddlePoint - middle);
    if (isMinigame) motion = true;
  }
}

void CameraController::ZoomWithPinch() {
  const Vec2 gap = firstTouch->position - secondTouch->position;
  const Vec2 gapChange = firstTouch->delta - secondTouch->delta;
  // The gap now minus the gap a frame ago. Fingers that go from 100 to 110 pixels apart give 10,
  // and at 0.02 per pixel the size falls by 0.2. Two fingers moving side by side give 0 and do not
  // zoom.
  const float opening = glm::length(gap) - glm::length(gap - gapChange);
  // Stopped before the test below, so a zoom still easing from the last frame ends even when this
  // one asks for none.
  androidZoom.Stop();
  if (opening == 0 || !OfferPinchToTutorial(opening > 0)) return;

  const float zoomModifier = glm::length(gapChange) * zoomTouchModifierSpeed;
  const float endZoom =
      Clamp(orthoCamera->size - std::copysign(zoomModifier, opening), zoomConstraint.x, zoomConstraint.y);
  androidZoom = StartRoutine(ZoomWithinBounds(endZoom, kPinchZoomTime, {.endOfFrame = true}));
}

void CameraController::PanWithPinch(Vec3 shift) {
  const Vec3 goal = GetPosInBounds(zoomStartPos + shift);
  if (glm::distance(Position(), goal) > kPinchPanSlack) {
    androidZoomPos.Stop();
    androidZoomPos = StartRoutine(AndroidZoomPosCo(goal));
  }
  // Needed without a pan too, since a zoom alone can push the view's edge out of the box.
  SetCameraInBounds();
}

Routine CameraController::AndroidZoomPosCo(Vec3 endpos) {
  const Vec3 from = Position();
  // The bounds are applied anew at each step because the zoom that runs alongside changes what
  // fits.
  co_await Over(kPinchPanTime, [&](float t) { PlaceAt(GetPosInBounds(Lerp(from, endpos, t))); }, {.endOfFrame = true});
}

}  // namespace game
