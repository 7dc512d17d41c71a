// A zone's close-up panel.
#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "interaction/hints/hint_list.h"
#include "interaction/zones/zone_trigger_control.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {

// A quadratic Bézier curve by repeated Lerp. It starts at P0 and ends at P2 but is only drawn
// towards P1: with 0, 10 and 0 on one axis, halfway gives 5.
Vec3 ZoneTriggerControl::Curve(float x, Vec3 P0, Vec3 P1, Vec3 P2) { return Lerp(Lerp(P0, P1, x), Lerp(P1, P2, x), x); }

// Built afresh for every step of a flight, so a change to the zone's points or occlusion shows at
// once.
PanelFlight ZoneTriggerControl::Flight() const {
  return {.panel = zoomZona,
          .occlusion = zoomZoneOcclusion,
          .startPosition = startPosition,
          .bend = P,
          .endPosition = endPosition,
          .startScale = startScale,
          .endScale = endScale};
}

void ZoneTriggerControl::Open() {
  // WaitOutTapWindow waits on `opening`, so the zone keeps its place among the taps while the
  // panel flies.
  if (BeginOpening()) openningCoroutine = opening = StartRoutine(OpenPanel(false));
}

void ZoneTriggerControl::OpenInstant() {
  if (BeginOpening()) StartRoutine(OpenPanel(true));
}

// Both flags change before any routine starts, so a second call is refused at once. `canClick`
// stays false until OpenPanel ends, which also keeps Close out during the flight.
bool ZoneTriggerControl::BeginOpening() {
  if (!canClick || openzz || !zoomZona || !measured || !Owner().IsActiveInHierarchy()) return false;
  canClick = false;
  openzz = true;
  CameraController::cameraPermission = {.canZoom = cameraSettings.canZoom, .canMove = cameraSettings.canMove};
  if (const auto camera = CameraController::Instance(); camera && cameraSettings.zoomOut)
    camera->ZoomOut(cameraSettings.zoomOutTime, true);
  return true;
}

Routine ZoneTriggerControl::OpenPanel(bool instant) {
  const bool isFirst = std::exchange(first, false);
  RunEventsOn(*this, zoomInStartEvents);
  // The zone takes no taps while its panel is open; ClosePanel switches the collider on again.
  SetColliderEnabled(&Owner(), false);
  zoomZona->SetActive(true);
  zoomZona->SetLocalScale(startScale);
  Flight().Darken(0);
  if (instant) {
    Flight().Show(1);
  } else {
    co_await Over(animationDuration, [this](float t) { Flight().Show(t); });
  }

  LeaveTapList();
  if (isFirst) RunEventsOn(*this, FirstOpeningEvents);
  RunEventsOn(*this, zoomInFinishedEvents);
  if (zoomZona) zoomZona->SetLocalScale(endScale);
  canClick = true;
  openningCoroutine = RoutineHandle();
}

void ZoneTriggerControl::Close() {
  if (canClick && openzz) StartRoutine(ClosePanel(false, false));
}

void ZoneTriggerControl::CloseInstant() {
  if (canClick) StartRoutine(ClosePanel(false, true));
}

// `finished` is true only when ActionFinished closes the panel, and adds the finishing events. The
// panel is switched off last, so both lists of events at the end still run before that.
Routine ZoneTriggerControl::ClosePanel(bool finished, bool instant) {
  canClick = false;
  LeaveTapList();
  LogInfo("ZZ Close started");
  CameraController::SetPermissionToDefault();
  if (const auto audio = AudioManagerMobile::Instance()) audio->PlayZoomZoneCloseSound();
  RunEventsOn(*this, zoomOutStartEvents);
  if (zoomZona) zoomZona->SetLocalScale(endScale);
  Flight().Darken(1);
  if (instant) {
    Flight().Show(0);
  } else {
    co_await Over(animationDuration, [this](float t) { Flight().Show(1 - t); });
  }

  if (zoomZona) zoomZona->SetLocalScale(startScale);
  if (finished) RunEventsOn(*this, ZoomZoneFinishedEvents);
  RunEventsOn(*this, zoomOutFinishedEvents);
  SetColliderEnabled(&Owner(), true);
  openzz = false;
  canClick = true;
  SetActiveIfSet(zoomZona, false);
}

void ZoneTriggerControl::ActionFinished() {
  // With 2, the first call leaves 1 and returns, and the second reaches 0 and closes. Starting
  // from 0 the unsigned count wraps to 4294967295.
  if (--actionsCount != 0) return;
  LogInfo("Action finished for {}", Name());
  if (const auto collider = Get<Collider>()) {
    if (const auto hints = HintList::GetList()) hints->RemoveFromHint(&Owner());
    // Destroyed rather than disabled, because ClosePanel enables the collider again at its end.
    Destroy(collider);
  }
  // This makes Close refuse during the delay, so it can't start a closing of its own.
  openzz = false;
  After(closingDelay, [this] { StartRoutine(ClosePanel(true, false)); });
}

}  // namespace game
