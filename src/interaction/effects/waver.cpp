/*
 * Runs the idle motions of an object as tweens. Play takes the present scale, position, angle and
 * colour as the rest state and starts the motions that are switched on. Scale, position and fade
 * are looping sequences, while rotation is a chain of single swings, each starting the next on
 * completion, so that UpdateRotate can change its width and pace and let them settle again. Stop
 * ends them all, also on destruction.
 */
#include "interaction/effects/waver.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

Tween WithEasing(const Tween& tween, Ease ease, bool custom, const Curve& curve) {
  return custom ? tween.Eased(curve) : tween.Eased(ease);
}

Tween ThereAndBack(const Tween& there, const Tween& back) { return Tween::Sequence({there, back}).Looping(); }

}  // namespace

DESCRIBE(Waver, Component, FIELDS(period, playOnStart),
         FIELDS(rotate, angleOffset, rotateInEasing, customRotateInEasing, customRotateInEasingCurve, rotateOutEasing,
                customRotateOutEasing, customRotateOutEasingCurve),
         FIELDS(positionX, positionY, positionOffset, positionInEasing, customPositionInEasing,
                customPositionInEasingCurve, positionOutEasing, customPositionOutEasing, customPositionOutEasingCurve),
         FIELDS(scaleX, scaleY, scale, scaleInEasing, customScaleInEasing, customScaleInEasingCurve, scaleOutEasing,
                customScaleOutEasing, customScaleOutEasingCurve),
         FIELDS(alpha, alphaValue, alphaInEasing, customAlphaInEasing, customAlphaInEasingCurve, alphaOutEasing,
                customAlphaOutEasing, customAlphaOutEasingCurve),
         ACTIONS(Play, Stop, StopRotate));
DESCRIBE(QnWaver, Waver);
DESCRIBE(TQWaver, Waver);

void Waver::OnStart() {
  if (playOnStart) Play();
}

void Waver::Play() {
  if (scaleX || scaleY) SetScale();
  if (positionX || positionY) SetPosition();
  if (rotate) {
    // The present angle becomes the middle of the swing, so a call in mid-swing shifts that
    // middle. The two values below drop whatever an earlier UpdateRotate left over.
    restAngle = Owner().LocalAngles().z;
    rotateUpdatedValue = angleOffset;
    rotateUpdatedPeriod = period;
    SetRotate(period);
  }
  if (alpha) SetAlpha();
}

void Waver::Stop() {
  // Destruction comes here even if nothing ever played, so Kill has to accept an empty tween.
  // Nothing here moves the object back to rest.
  for (Tween* loop : {&scaleSequence, &positionSequence, &alphaSequence}) std::exchange(*loop, Tween()).Kill();
  StopRotate();
}

void Waver::SetScale() {
  // An axis that is switched off keeps its rest value: with scaleX alone, scale (1.2, 0) and rest
  // (1, 1, 1), the far end is (1.2, 1, 1).
  const Vec3 rest = Owner().LocalScale(), far(scaleX ? scale.x : rest.x, scaleY ? scale.y : rest.y, rest.z);
  scaleSequence = ThereAndBack(
      WithEasing(Tween::Scale(&Owner(), far, period), scaleInEasing, customScaleInEasing, customScaleInEasingCurve),
      WithEasing(Tween::Scale(&Owner(), rest, period), scaleOutEasing, customScaleOutEasing,
                 customScaleOutEasingCurve));
}

void Waver::SetPosition() {
  // The flags act as factors of 0 or 1: with positionY alone, an offset of (0.5, 0.2) moves the
  // object by (0, 0.2).
  const Vec3 rest = Owner().LocalPosition(), far = rest + WithZ(positionOffset * Vec2(positionX, positionY), 0);
  positionSequence = ThereAndBack(WithEasing(Tween::Position(&Owner(), far, period), positionInEasing,
                                             customPositionInEasing, customPositionInEasingCurve),
                                  WithEasing(Tween::Position(&Owner(), rest, period), positionOutEasing,
                                             customPositionOutEasing, customPositionOutEasingCurve));
}

void Waver::SetAlpha() {
  const auto picture = Get<SpriteRenderer>();
  if (!picture) return;
  const Color rest = picture->color, far = rest.WithAlpha(alphaValue);
  // Each target gets its pair, which starts at once. Only the pair made last, the sprite's, is put in a loop.
  Tween alphaIn, alphaOut;
  const auto fade = [&]<class T>(const Ref<T>& tinted) {
    if (!tinted) return;
    alphaIn =
        WithEasing(Tween::Tint(tinted, far, period), alphaInEasing, customAlphaInEasing, customAlphaInEasingCurve);
    alphaOut =
        WithEasing(Tween::Tint(tinted, rest, period), alphaOutEasing, customAlphaOutEasing, customAlphaOutEasingCurve);
  };
  fade(Get<Text>());
  fade(Get<WorldText>());
  fade(Get<Image>());
  // Has to stay the last call, because each one overwrites alphaIn and alphaOut.
  fade(picture);
  alphaSequence = ThereAndBack(alphaIn, alphaOut);
}

// Replaces the swing under way, so that two never pull at the angle together. With restAngle 10
// and a value of 45 the targets are 55 and -35: the first swing covers 45 degrees, the following
// ones 90 in the same period.
void Waver::SetRotate(float seconds) {
  StopRotate();
  const Tween swing =
      Tween::Angles(&Owner(), {0, 0, restAngle + (back ? -rotateUpdatedValue : rotateUpdatedValue)}, seconds);
  rotateTweener = back ? WithEasing(swing, rotateOutEasing, customRotateOutEasing, customRotateOutEasingCurve)
                       : WithEasing(swing, rotateInEasing, customRotateInEasing, customRotateInEasingCurve);
  // The callback holds a bare pointer to this object, which is why destruction must kill the
  // swing.
  rotateTweener.OnComplete([this] { OnRotateStepComplete(); });
}

// Each finished swing brings the next one a step nearer to the settings. With angleOffset 45,
// UpdateRotate(75, ..., 3) gives steps of 10, so the swings reach 75, 65, 55 and then stay at 45.
void Waver::OnRotateStepComplete() {
  rotateUpdatedValue = MoveTowards(rotateUpdatedValue, angleOffset, rotateReturnValue);
  rotateUpdatedPeriod = MoveTowards(rotateUpdatedPeriod, period, rotateReturnPeriod);
  back = !back;
  SetRotate(rotateUpdatedPeriod);
}

void Waver::UpdateRotate(float newAngle, float newSpeed, int returnSwingCount) {
  // At least 1, so that a count of 0 does not divide by zero; a negative count works like its
  // positive.
  const auto swings = static_cast<float>(std::max(std::abs(returnSwingCount), 1));
  rotateUpdatedValue = newAngle;
  rotateUpdatedPeriod = newSpeed;
  rotateReturnValue = std::abs(angleOffset - newAngle) / swings;
  rotateReturnPeriod = std::abs(period - newSpeed) / swings;
  // The swing keeps its side and gets the share of newSpeed that it had left: three quarters done,
  // with newSpeed 0.4, leaves 0.1 seconds. The fraction is read before SetRotate kills the old
  // tween.
  SetRotate((1 - rotateTweener.ElapsedFraction()) * newSpeed);
}

}  // namespace game
