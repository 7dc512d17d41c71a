/*
 * Runs a graphic's alpha fade from timestamps, with no update step, and gives it a widget if it
 * lacks one.
 */
#include "engine/widgets/graphic.h"

#include "engine/content/describe.h"
#include "engine/scene/time.h"

namespace engine {

DESCRIBE(Graphic, Component, FIELDS(color, hit), ACTIONS(SetColor, SetHit), PROPERTIES(Alpha));

void Graphic::CrossFadeAlpha(float alpha, float realSeconds) {
  // Read before the other fields change, so a fade that interrupts another continues from the
  // alpha now showing.
  fadeFrom = FadeAlpha();
  fadeTo = alpha;
  fadeSeconds = realSeconds;
  fadeBegan = Time::RealNow();
}

float Graphic::FadeAlpha() const {
  return Lerp(fadeFrom, fadeTo, Fraction(static_cast<float>(Time::RealNow() - fadeBegan), fadeSeconds));
}

void Graphic::OnCreate() {
  if (Get<Widget>()) return;
  GetWidget().anchor = {{Vec2(0), Vec2(1)}};
  GetWidget().Place();
}

}  // namespace engine
