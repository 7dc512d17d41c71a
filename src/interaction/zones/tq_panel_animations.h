#pragma once

#include "interaction/zones/panel_flight.h"

namespace game {

/// Grows a composite item's panel out of a place in the world, and shrinks it back, while the scene behind it darkens.
class TqPanelAnimations : public Component {
 public:
  /// The panel is open, or closing. Only its own closing clears it, not a switch from elsewhere.
  bool active = false;

  /// `zoomZoneOcclusion` may be none.
  void Open(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion);
  /// A second close while one runs shrinks the panel along a second path, until one of them ends both.
  void Close(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion);

 private:
  void OnCreate() override { flight = PanelFlight::Of(Owner()); }

  Routine Grow(float seconds);
  Routine Shrink(float seconds);

  PanelFlight flight;
  RoutineHandle opening;
};

}  // namespace game
