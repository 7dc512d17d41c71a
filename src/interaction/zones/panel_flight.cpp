/*
 * Turns one openness value from 0 to 1 into the panel's size, its place on the curve and the
 * darkness behind it, and plays that value forwards or backwards over time.
 */
#include "interaction/zones/panel_flight.h"

#include "engine/render/sprite_renderer.h"
#include "interaction/zones/zone_trigger_control.h"

namespace game {
namespace {

constexpr float kDarkness = 0.6f;

}  // namespace

PanelFlight PanelFlight::Of(Object& panel) {
  const Vec3 size = panel.LocalScale();
  return {.panel = &panel, .endPosition = panel.Position(), .startScale = size / kClosedSize, .endScale = size};
}

void PanelFlight::Show(float openness) const {
  Darken(openness);
  Place(openness);
}

void PanelFlight::Darken(float openness) const {
  // Openness 0.5 gives an alpha of 0.3.
  if (occlusion) occlusion->color = Color::kBlack.WithAlpha(kDarkness * openness);
}

void PanelFlight::Place(float openness) const {
  if (!panel) return;
  panel->SetLocalScale(Lerp(startScale, endScale, openness));
  panel->SetPosition(ZoneTriggerControl::Curve(openness, startPosition, bend, endPosition));
}

Routine PanelFlight::Open(float seconds) const {
  // The captured copy lets the routine outlive the flight it was started from.
  return Over(seconds, [flight = *this](float t) { flight.Show(t); });
}

Routine PanelFlight::Close(float seconds) const {
  return Over(seconds, [flight = *this](float t) { flight.Show(1 - t); });
}

}  // namespace game
