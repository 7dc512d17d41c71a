/*
 * Turns each fade request into one routine that moves alphas linearly from a captured start to a
 * target. The public methods only choose start, target and duration; Fade stops the running
 * routine, deals with an inactive object at once, and otherwise starts the new one.
 */
#include "minigames/framework/sprites/tq_sprite_fader.h"

#include "engine/render/sprite_renderer.h"

namespace game {

DESCRIBE(TqSpriteFader, Component,
         FIELDS(fadeChildren, fadeWhenInactive, fadeInDuration, fadeInAlpha, fadeOutDuration, fadeOutAlpha),
         ACTIONS(FadeIn, FadeOut, SetSpriteAlpha));

void TqSpriteFader::FadeIn(bool startFromCurrentAlpha) {
  Fade(startFromCurrentAlpha ? std::nullopt : std::optional(0.f), fadeInAlpha, fadeInDuration, 1);
}

void TqSpriteFader::FadeOut(bool startFromCurrentAlpha) {
  Fade(startFromCurrentAlpha ? std::nullopt : std::optional(1.f), fadeOutAlpha, fadeOutDuration, 0);
}

void TqSpriteFader::SetSpriteAlpha(float val) {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  // From alpha 0.8, a `val` of 0.3 takes `fadeInDuration`; from 0.1 it takes `fadeOutDuration`.
  Fade(std::nullopt, val, renderer && renderer->Alpha() > val ? fadeInDuration : fadeOutDuration, val);
}

void TqSpriteFader::Fade(std::optional<float> from, float to, float seconds, float inactiveAlpha) {
  const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
  // Required even with `fadeChildren`: without a renderer of its own, the object's children do not
  // fade either.
  if (!renderer) return LogError("TQ: TqSpriteFader has no sprite renderer attached on {}", Name());
  StopAllRoutines();
  if (!Owner().IsActiveInHierarchy()) {
    if (fadeWhenInactive) renderer->SetAlpha(inactiveAlpha);
    return;
  }

  std::vector<Child> children;
  if (!fadeChildren) children.push_back({renderer, from.value_or(renderer->Alpha())});
  if (fadeChildren) {
    for (const Ref<SpriteRenderer>& each : Owner().GetAllInChildren<SpriteRenderer>())
      children.push_back({each, each->Alpha()});
  }
  // Captured by value, since the routine outlives this method's locals.
  const auto step = [children, to](float t) {
    for (const Child& child : children) {
      if (child.spriteRenderer) child.spriteRenderer->SetAlpha(Lerp(child.startAlpha, to, t));
    }
  };
  StartRoutine(Over(seconds, step, {.endOfFrame = true, .inclusive = true}));
}

}  // namespace game
