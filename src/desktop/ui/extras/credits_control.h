#pragma once

#include "core/game.h"

namespace game {

/// The credits, which scroll up through their panel by themselves, or back and forth with the mouse wheel. The first
/// time in a visit of the title that they have scrolled out of sight, they close and the more-info panel returns.
class CreditsControl : public Component {
 public:
  Ref<Object> creditsPanel;
  /// What scrolls, inside the panel.
  Ref<Object> creditsContent;
  /// Of the progress, per second.
  float creditsScrollSpeed = 0.05f;
  /// Where the content stands at progress 0 and 1: just below the panel, and just above it.
  Vec3 startPos{0}, endPos{0};
  /// Not bounded: the wheel can take it below 0, and the credits go on past 1 until somebody closes them.
  float progress = 0;
  /// The credits have closed themselves once.
  bool finished = false;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;

  void Scroll();
  void CloseOnceScrolledAway();
  Vec2 ContentPosition() const;
};

}  // namespace game
