#pragma once

#include "core/game.h"
#include "engine/animation/curve.h"

namespace game {

/// One step of an interface animation. It stops where its curve has brought it, without a final snap.
struct AnimationPart {
  enum class Type { Scale, Rotate, Move, Fade };

  Type type = Type::Scale;
  Curve curve = Curve::Linear();
  float duration = 0;
  Vec3 targetScale{1};
  /// An anchored position.
  Vec3 targetPosition{0};
  /// Turns always start from 0.
  Vec3 targetRotation{0};
  float targetAlpha = 0;
};

struct UiAnimation {
  std::vector<AnimationPart> animationParts;
};

/// Plays small sequences on a widget, in real time. Disabling it restores the look that the widget was created with.
class TqUiAnimation : public Component {
 public:
  /// Animation 0, whenever it is enabled.
  bool playOnAwake = false;
  float delay = 0;
  /// Only a sequence can loop.
  bool loop = false;
  /// All parts start together.
  bool parallel = false;
  std::vector<UiAnimation> animations;

  /// A play does not stop those before it.
  void StartAnimation(int index) { StartRoutine(StartAnimationWithDelay(index, false)); }
  /// Each part jumps to its end, but a sequence still waits between them.
  void InstantAnimation(int index) { StartRoutine(StartAnimationWithDelay(index, true)); }
  void StopAnimation() { StopAllRoutines(); }
  /// Both at once.
  void FadeIn() const { SetAlphas(1); }
  void FadeOut() const { SetAlphas(0); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine StartAnimationWithDelay(int index, bool instant);
  void Begin(const AnimationPart& part, bool instant);
  void SetAlphas(float alpha) const;

  Vec2 startingPos{0};
  Vec3 startingScale{1}, startingRot{0};
  float startingAlpha = 1;
};

}  // namespace game
