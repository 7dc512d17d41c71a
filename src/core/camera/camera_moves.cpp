// The moves that cutscenes, hints and puzzles ask of the camera.
#include "core/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "story/cutscenes/cutscene_step.h"

namespace game {
namespace {

/// The duration of the moves that scenes wire.
constexpr float kWiredMoveTime = 0.5f;
// Goes with notifyCutscene = false, where there is no cutscene to lead on.
constexpr int kAnyToken = 1;
constexpr Pace kScripted{.endOfFrame = true, .skipInstant = true};

}  // namespace

Routine CameraController::ZoomWithinBounds(float endZoom, float duration, Pace pace) {
  const float from = orthoCamera->size;
  const auto step = [&](float t) {
    orthoCamera->size = Lerp(from, endZoom, t);
    // A view that grows near the edge of the box would reach past it, so the camera is pushed
    // inwards as the size changes.
    SetCameraInBounds();
  };
  co_await Over(duration, step, pace);
}

void CameraController::ZoomOut(float time, bool allowZoomAndMove) {
  // With zoom off, TakeInput returns before the line that restores a minigame's motion, so both
  // stay off until something sets them again.
  if (!allowZoomAndMove) zoom = motion = false;
  if (IsZoomed()) StartRoutine(ZoomWithinBounds(zoomConstraint.y, time, kScripted));
}

// An exact comparison: a size above the largest counts as zoomed too, and so does a zoom out that
// has not yet arrived.
bool CameraController::IsZoomed() const { return orthoCamera->size != zoomConstraint.y; }

// Focus

void CameraController::FocusObject(Vec3 goToPos, float zoomFactor, float movementDuration, float zoomDuration,
                                   float distanceOffset, bool checkOffset) {
  if (checkOffset) {
    offset = {};
    if (Position().y != startY) {
      offset.z = -CalculateZOffset();
      const Vec3 shift(0, 0, -ReturnToStartHeight());
      Owner().Move(shift);
      currentPosition += shift;
    }
    // The height asked for gives way to startY. If the camera already stood at that height, offset
    // is zero here and x and z stay as given.
    goToPos = Vec3(goToPos.x, startY, goToPos.z) + offset;
  }

  // A size outside the player's limits is skipped, not clamped: with limits of 4 and 8, a factor
  // of 3 leaves the size alone while the move still runs. If the player cannot zoom, no limit
  // applies.
  const bool isAllowed = !zoom || (zoomFactor >= zoomConstraint.x && zoomFactor <= zoomConstraint.y);
  if (isAllowed && orthoCamera->size != zoomFactor) StartRoutine(ZoomWithinBounds(zoomFactor, zoomDuration, {}));
  if (Position() != goToPos) StartRoutine(MoveToFocusedObject(goToPos, movementDuration, distanceOffset));
}

Routine CameraController::MoveToFocusedObject(Vec3 goToPos, float movementDuration, float distanceOffset) {
  const Vec3 from = Position();
  for (float elapsed = 0; elapsed < movementDuration;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // A zoom that runs meanwhile changes what is in bounds.
    const Vec3 goal = GetPosInBounds(goToPos);
    // The start stays fixed while the goal is worked out anew, so the path bends towards what is
    // in bounds now and still ends at the goal.
    PlaceAt(Lerp(from, goal, Fraction(elapsed, movementDuration)));
    if (distanceOffset > 0 && glm::distance(Position(), goal) <= distanceOffset) break;
  }
}

// Cutscenes, which may leave the bounds

void CameraController::CutsceneMove(Vec3 startPos, Vec3 endPos, float duration, bool notifyCutscene, int skipToken) {
  // Both ends take the camera's present height, so the move runs along x and z.
  startPos.y = endPos.y = Position().y;
  PlaceAt(startPos);
  // A move that is over at once may have led the cutscene on to another, whose handle must stay.
  if (const RoutineHandle move = StartRoutine(StartMovement(startPos, endPos, duration, {notifyCutscene, skipToken}))) {
    cutsceneMove = move;
  }
}

Routine CameraController::StartMovement(Vec3 startPos, Vec3 endPos, float duration, CutsceneStep step) {
  co_await Over(duration, [&](float t) { PlaceAt(Lerp(startPos, endPos, t)); }, kScripted);
  // Reached only when the move has run its course. A move ended by StopCutsceneMoves does not lead
  // the cutscene on.
  step.Finish();
}

void CameraController::CutsceneZoom(float startZoom, float endZoom, float duration, bool notifyCutscene,
                                    int skipToken) {
  // As in CutsceneMove, a handle is kept only if the zoom is still running, so that one begun
  // meanwhile is not overwritten.
  if (const RoutineHandle zooming =
          StartRoutine(StartZooming(startZoom, endZoom, duration, notifyCutscene, skipToken))) {
    cutsceneZoom = zooming;
  }
}

Routine CameraController::StartZooming(float startZoom, float endZoom, float duration, bool notifyCutscene,
                                       int skipToken) {
  // Neither the limits nor the bounds are applied, and the camera's place is left alone, so a move
  // can run at the same time.
  co_await Over(duration, [&](float t) { orthoCamera->size = Lerp(startZoom, endZoom, t); }, kScripted);
  CutsceneStep{notifyCutscene, skipToken}.Finish();
}

// The view stays at the place and size that it had reached. Zooms started by ZoomCamera go on,
// since their handle is not kept.
void CameraController::StopCutsceneMoves() {
  cutsceneMove.Stop();
  cutsceneZoom.Stop();
}

void CameraController::ZoomCamera(float startZoom, float endZoom, float duration) {
  StartRoutine(StartZooming(startZoom, endZoom, duration, false, kAnyToken));
}

void CameraController::ZoomBackWithinLimits(float duration) {
  // Eases what OnUpdate would do in one jump: with a lower limit of 4, a size of 2.5 grows by 1.5
  // over the duration.
  if (zoom && orthoCamera->size < zoomConstraint.x) ZoomCamera(orthoCamera->size, zoomConstraint.x, duration);
}

void CameraController::ZoomIn(float endZoom) {
  // Run as a cutscene's zoom, so its handle is kept and StopCutsceneMoves can end it; endZoom may
  // lie outside the player's limits.
  CutsceneZoom(orthoCamera->size, endZoom, kWiredMoveTime, false, kAnyToken);
}

void CameraController::MoveCameraHorizontal(float x) {
  CutsceneMove(Position(), {x, Position().y, Position().z}, kWiredMoveTime, false, kAnyToken);
}

void CameraController::MoveCameraVertical(float y) {
  CutsceneMove(Position(), {Position().x, y, Position().z}, kWiredMoveTime, false, kAnyToken);
}

}  // namespace game
