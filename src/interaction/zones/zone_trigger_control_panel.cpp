// A zone's close-up panel.
#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "interaction/hints/hint_list.h"
#include "interaction/zones/zone_trigger_control.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {

void ZoneTriggerControl::Open() {
  if (BeginOpening()) openningCoroutine = opening = StartRoutine(OpenPanel(false));
}

void ZoneTriggerControl::OpenInstant() {
  if (BeginOpening()) StartRoutine(OpenPanel(true));
}

bool ZoneTriggerControl::BeginOpening() {
  if (!canClick || openzz || !flight.panel || !Owner().IsActiveInHierarchy()) return false;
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
  SetColliderEnabled(&Owner(), false);
  zoomZona->SetActive(true);
  if (!instant) co_await flight.Open(animationDuration);
  flight.Show(1);

  LeaveTapList();
  if (isFirst) RunEventsOn(*this, FirstOpeningEvents);
  RunEventsOn(*this, zoomInFinishedEvents);
  canClick = true;
}

void ZoneTriggerControl::Close() {
  if (canClick && openzz) StartRoutine(ClosePanel(false, false));
}

void ZoneTriggerControl::CloseInstant() {
  if (canClick) StartRoutine(ClosePanel(false, true));
}

Routine ZoneTriggerControl::ClosePanel(bool finished, bool instant) {
  canClick = false;
  LeaveTapList();
  LogInfo("ZZ Close started");
  CameraController::SetPermissionToDefault();
  if (const auto audio = AudioManagerMobile::Instance()) audio->PlayZoomZoneCloseSound();
  RunEventsOn(*this, zoomOutStartEvents);
  if (!instant) co_await flight.Close(animationDuration);
  flight.Show(0);

  if (finished) RunEventsOn(*this, ZoomZoneFinishedEvents);
  RunEventsOn(*this, zoomOutFinishedEvents);
  SetColliderEnabled(&Owner(), true);
  openzz = false;
  canClick = true;
  SetActiveIfSet(zoomZona, false);
}

void ZoneTriggerControl::ActionFinished() {
  if (actionsCount <= 0 || --actionsCount > 0) return;
  LogInfo("Action finished for {}", Name());
  if (const auto collider = Get<Collider>()) {
    if (const auto hints = HintList::GetList()) hints->RemoveFromHint(&Owner());
    Destroy(collider);
  }
  openzz = false;
  After(closingDelay, [this] { StartRoutine(ClosePanel(true, false)); });
}

}  // namespace game
