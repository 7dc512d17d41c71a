#include "interaction/zones/tq_panel_animations.h"

#include "core/camera/camera_controller.h"

namespace game {

DESCRIBE(TqPanelAnimations, Component);

void TqPanelAnimations::Open(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion) {
  if (active || opening) return;
  Owner().SetActive(true);
  flight.startPosition = position;
  flight.occlusion = zoomZoneOcclusion;
  opening = StartRoutine(Grow(animationDuration));
}

void TqPanelAnimations::Close(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion) {
  if (!active) return;
  CameraController::SetPermissionToDefault();
  flight.startPosition = position;
  flight.occlusion = zoomZoneOcclusion;
  StartRoutine(Shrink(animationDuration));
}

Routine TqPanelAnimations::Grow(float seconds) {
  co_await flight.Open(seconds);
  active = true;
}

Routine TqPanelAnimations::Shrink(float seconds) {
  co_await flight.Close(seconds);
  Owner().SetActive(false);
  active = false;
}

}  // namespace game
