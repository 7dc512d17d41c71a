#pragma once

#include "interaction/zones/panel_flight.h"

namespace game {

/// Grows a composite item's panel out of a place in the world, and shrinks it back, while the scene behind it darkens.
class TqPanelAnimations : public Component {
 public:
  /// The panel is open.
  bool active = false;

  /// `zoomZoneOcclusion` may be none.
  void Open(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion);
  void Close(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion);

 private:
  void OnCreate() override { flight = PanelFlight::Of(Owner()); }
  void OnDisable() override { active = false; }

  Routine Grow(float seconds);
  Routine Shrink(float seconds);

  PanelFlight flight;
  RoutineHandle moving;
};

}  // namespace game
