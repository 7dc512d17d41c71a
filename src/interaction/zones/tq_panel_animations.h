#pragma once

#include "core/game.h"

namespace game {

/// Grows a composite item's panel out of a place in the world, and shrinks it back, while the scene behind it darkens.
class TqPanelAnimations : public Component {
 public:
  /// The panel is open.
  bool active = false;

  /// `zoomZoneOcclusion` may be none.
  void Open(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion);
  void Close(Vec3 position, float animationDuration, Ref<SpriteRenderer> zoomZoneOcclusion);
};

}  // namespace game
