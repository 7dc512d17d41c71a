#pragma once

#include "core/game.h"
#include "engine/animation/tween.h"

namespace game {

/// Keeps its object gently moving: swinging, bobbing, pulsing, fading. A motion takes one period there, with its "in"
/// easing, and one back, with its "out" easing. Where a custom flag is set, the curve takes the easing's place.
class Waver : public Component {
 public:
  float period = 1;
  bool playOnStart = true;

  bool rotate = false;
  /// Degrees to either side.
  float angleOffset = 45;
  Ease rotateInEasing = Ease::InOutSine, rotateOutEasing = Ease::InOutSine;
  bool customRotateInEasing = false, customRotateOutEasing = false;
  Curve customRotateInEasingCurve, customRotateOutEasingCurve;

  bool positionX = false, positionY = false;
  Vec2 positionOffset{0};
  Ease positionInEasing = Ease::InOutSine, positionOutEasing = Ease::InOutSine;
  bool customPositionInEasing = false, customPositionOutEasing = false;
  Curve customPositionInEasingCurve, customPositionOutEasingCurve;

  bool scaleX = false, scaleY = false;
  /// The scale to reach, not a factor.
  Vec2 scale{0};
  Ease scaleInEasing = Ease::InOutSine, scaleOutEasing = Ease::InOutSine;
  bool customScaleInEasing = false, customScaleOutEasing = false;
  Curve customScaleInEasingCurve, customScaleOutEasingCurve;

  /// Only on an object with a sprite, whose fade loops. A text or an image beside it plays the fade there and the fade
  /// back once, at the same time, so that it takes the sprite's colour over one period and keeps it.
  bool alpha = false;
  float alphaValue = 0.5f;
  Ease alphaInEasing = Ease::InOutSine, alphaOutEasing = Ease::InOutSine;
  bool customAlphaInEasing = false, customAlphaOutEasing = false;
  Curve customAlphaInEasingCurve, customAlphaOutEasingCurve;

  /// Started again while it plays, it adds a second set of loops beside the first; only the swing is replaced.
  void Play();
  /// Ends the loops of the last `Play()` and the swing.
  void Stop();
  void StopRotate() { rotateTweener.Kill(); }
  /// Swings by `newAngle` in `newSpeed` seconds, and calms down to its settings over that many swings.
  void UpdateRotate(float newAngle, float newSpeed, int returnSwingCount);

 private:
  void OnStart() override;
  void OnDestroy() override { Stop(); }

  void SetScale();
  void SetPosition();
  void SetAlpha();
  void SetRotate(float seconds);
  void OnRotateStepComplete();

  Tween scaleSequence, positionSequence, alphaSequence;
  Tween rotateTweener;
  /// The swing under way goes to the negative side.
  bool back = false;
  float restAngle = 0;
  // The present swing, and by how much each swing brings it nearer to the settings.
  float rotateUpdatedValue = 0, rotateUpdatedPeriod = 0;
  float rotateReturnValue = 0, rotateReturnPeriod = 0;
};

// Scenes know it by two more names.
class QnWaver : public Waver {};
class TQWaver : public Waver {};

}  // namespace game
