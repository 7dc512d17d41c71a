/*
 * Blends a sprite and its direct children from one colour to another over a given time, for both
 * directions of a fade.
 */
#include "interaction/morphs/look_fades.h"

#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

Routine FadeLook(Ref<SpriteRenderer> look, Color from, Color to, float seconds) {
  co_await Over(seconds, [&](float t) {
    if (!look) return;
    look->color = Lerp(from, to, t);
    for (const Ref<Object>& child : look->Owner().Children()) {
      // Only the alpha restarts from its first value each frame, so a fade-in at t = 0.25 has
      // alpha 0.25, while the tint moves on from where the last frame left it.
      if (const auto part = child->Get<SpriteRenderer>()) part->color = Lerp(part->color.WithAlpha(from.a), to, t);
    }
  });
}

}  // namespace

Routine FadeLookIn(Ref<Object> look, float seconds) {
  if (const auto picture = ComponentOf<SpriteRenderer>(look)) {
    co_await FadeLook(picture, Color::kWhite.WithAlpha(0), Color::kWhite, seconds);
  }
}

Routine FadeLookOut(Ref<Object> look, float seconds) {
  if (const auto picture = ComponentOf<SpriteRenderer>(look)) {
    // Starts from full alpha, so a half-faded look jumps to opaque first.
    co_await FadeLook(picture, picture->color.WithAlpha(1), picture->color.WithAlpha(0), seconds);
  }
}

}  // namespace game
