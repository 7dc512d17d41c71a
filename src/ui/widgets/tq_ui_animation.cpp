/*
 * Turns the parts of an animation into routines that drive scale, angles, anchored position or
 * colour. A start waits for `delay`, then hands the parts to Begin, which returns at once while
 * the change itself runs on. A sequence therefore waits for each part's duration before it begins
 * the next. OnCreate records the values that OnDisable writes back.
 */
#include "ui/widgets/tq_ui_animation.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE_ENUM(AnimationPart::Type, Scale, Rotate, Move, Fade);
DESCRIBE_RECORD(AnimationPart, FIELDS(type, curve, duration, targetScale, targetPosition, targetRotation, targetAlpha));
DESCRIBE_RECORD(UiAnimation, FIELDS(animationParts));
DESCRIBE(TqUiAnimation, Component, FIELDS(playOnAwake, delay, loop, parallel, animations),
         ACTIONS(StartAnimation, InstantAnimation, StopAnimation, FadeIn, FadeOut));

// These have to be read before an animation changes them, as they are what OnDisable returns to.
void TqUiAnimation::OnCreate() {
  if (Get<Widget>()) startingPos = Get<Widget>()->AnchoredPosition();
  startingScale = Owner().LocalScale();
  startingRot = Owner().LocalAngles();
  if (Get<Image>()) startingAlpha = Get<Image>()->Alpha();
}

void TqUiAnimation::OnEnable() {
  if (playOnAwake) StartAnimation(0);
}

void TqUiAnimation::OnDisable() {
  if (Get<Widget>()) Get<Widget>()->SetAnchoredPosition(startingPos);
  Owner().SetLocalScale(startingScale);
  Owner().SetLocalAngles(startingRot);
  if (Get<Image>()) Get<Image>()->SetAlpha(startingAlpha);
}

Routine TqUiAnimation::StartAnimationWithDelay(int index, bool instant) {
  co_await RealSeconds(delay);
  // Checked after the delay, against the list as it is by then. An index out of range or an
  // animation without parts ends the play, so the loop below has at least one part.
  if (!HasIndex(animations, index) || animations[index].animationParts.empty()) co_return;
  // In a sequence with durations of 0.2 and 0.3 s the parts begin 0 and 0.2 s after the delay, and
  // a loop starts over at 0.5 s.
  do {
    for (const AnimationPart& part : animations[index].animationParts) {
      Begin(part, instant);
      if (!parallel) co_await RealSeconds(part.duration);
    }
  } while (loop && !parallel);
}

void TqUiAnimation::Begin(const AnimationPart& part, bool instant) {
  const auto play = [&](const std::function<void(float)>& apply) {
    // An instant part applies 1, the target itself, whatever value its curve ends on.
    if (instant) return apply(1);
    // The routine outlives this call, so it takes `apply` and the curve by value.
    StartRoutine(Over(part.duration, [apply, curve = part.curve](float t) { apply(curve.Evaluate(t)); },
                      {.realTime = true, .overshoot = true, .skipInstant = true}));
  };
  Object& object = Owner();
  switch (part.type) {
    case AnimationPart::Type::Scale:
      // The start is read as the part begins, so a part in a sequence goes on from the scale that
      // the one before has left.
      return play([&object, from = object.LocalScale(), to = part.targetScale](float v) {
        object.SetLocalScale(Lerp(from, to, v));
      });
    case AnimationPart::Type::Rotate:
      // A target of (0, 0, 90) gives (0, 0, 45) at v = 0.5, whatever the angles were before.
      return play([&object, to = part.targetRotation](float v) { object.SetLocalAngles(to * v); });
    case AnimationPart::Type::Move:
      if (const Ref<Widget> widget = Get<Widget>()) {
        play([widget, from = widget->AnchoredPosition(), to = Vec2(part.targetPosition)](float v) {
          widget->SetAnchoredPosition(Lerp(from, to, v));
        });
      }
      return;
    case AnimationPart::Type::Fade:
      for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>(Inactive::Include)) {
        // Of each object, its image fades, or else its label.
        if (!graphic.As<Image>() && !(graphic.As<Text>() && !graphic->Owner().Get<Image>())) continue;
        play([graphic, from = graphic->color, alpha = part.targetAlpha](float v) {
          // A child can be destroyed while its fade still runs, so the reference is checked at
          // each step.
          if (graphic) graphic->color = Lerp(from, from.WithAlpha(alpha), v);
        });
      }
  }
}

void TqUiAnimation::SetAlphas(float alpha) const {
  for (const Ref<Graphic>& graphic : Owner().GetAllInChildren<Graphic>()) {
    // Unlike a Fade part, this also sets a label that shares its object with an image.
    if (graphic.As<Image>() || graphic.As<Text>()) graphic->SetAlpha(alpha);
  }
}

}  // namespace game
