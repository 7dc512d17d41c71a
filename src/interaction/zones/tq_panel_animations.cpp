/*
 * Plays a panel's growth and shrinking as routines over one stored flight, whose start point and
 * occlusion are set anew by each accepted call. `active` turns true only when the growth has
 * ended, so until then a Close does nothing.
 */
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

/// The darkness lifts one frame behind the panel, and is gone the frame after its last move.
Routine TqPanelAnimations::Shrink(float seconds) {
  // A copy, since a second Close overwrites the start point in `flight` while this one still runs.
  const PanelFlight shrinking = flight;
  shrinking.Darken(1);
  Owner().SetLocalScale(flight.endScale);
  std::optional<float> shown;
  co_await Over(seconds, [&](float t) {
    if (shown) shrinking.Darken(1 - *shown);
    shrinking.Place(1 - t);
    shown = t;
  });
  // If no step ever ran, `shown` is empty and the fallback of 1 still brings the darkness to 0.
  shrinking.Darken(1 - shown.value_or(1));
  Owner().SetActive(false);
  active = false;
}

}  // namespace game
