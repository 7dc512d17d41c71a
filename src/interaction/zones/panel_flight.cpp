#include "interaction/zones/panel_flight.h"

#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

constexpr float kClosedScale = 0.01f, kDarkness = 0.6f;

}  // namespace

PanelFlight PanelFlight::Of(Object& panel) {
  return {.panel = &panel, .endPosition = panel.Position(), .endScale = panel.LocalScale()};
}

void PanelFlight::Show(float openness) const {
  Darken(openness);
  Place(openness);
}

void PanelFlight::Darken(float openness) const {
  if (occlusion) occlusion->color = Color::kBlack.WithAlpha(kDarkness * openness);
}

void PanelFlight::Place(float openness) const {
  if (!panel) return;
  panel->SetLocalScale(Lerp(endScale * kClosedScale, endScale, openness));
  panel->SetPosition(Lerp(Lerp(startPosition, bend, openness), Lerp(bend, endPosition, openness), openness));
}

Routine PanelFlight::Open(float seconds) const {
  return Over(seconds, [flight = *this](float t) { flight.Show(t); });
}

Routine PanelFlight::Close(float seconds) const {
  return Over(seconds, [flight = *this](float t) { flight.Show(1 - t); });
}

}  // namespace game
