#pragma once

#include "core/game.h"

namespace game {

/// The way of a close-up panel between a speck somewhere in the scene and its own place and size, on a curve, while the
/// scene behind it darkens.
struct PanelFlight {
  /// How many times smaller the panel is when closed.
  static constexpr float kClosedSize = 100;

  /// The panel's present pose is the open one, and a hundredth of its size the closed one.
  static PanelFlight Of(Object& panel);

  /// 0 is closed and 1 is open.
  void Show(float openness) const;
  // The two halves of Show.
  void Darken(float openness) const;
  void Place(float openness) const;
  // These work on a copy of the flight. Neither switches the panel.
  Routine Open(float seconds) const;
  Routine Close(float seconds) const;

  Ref<Object> panel;
  /// May be none.
  Ref<SpriteRenderer> occlusion;
  Vec3 startPosition{0}, bend{0}, endPosition{0};
  Vec3 startScale{0.01f}, endScale{1};
};

}  // namespace game
