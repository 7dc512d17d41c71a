/*
 * Registers the text's fields and actions, and works out its bounds.
 */
#include "engine/text/world_text.h"

#include "engine/content/describe.h"

namespace engine {

DESCRIBE(WorldText, Renderer, FIELDS(text, fontSize, align, wrap, shrink, rich, outline, color, size),
         ACTIONS(SetText, SetColor));

Rect WorldText::LocalBounds() const {
  if (size != Vec2(0)) return Rect::Around({}, size);
  const Vec2 taken = Measure();
  // Without a box the position divides the text: fraction 0.5 and width 4 give -2 to 2.
  return {-FractionsOf(align) * taken, (1.f - FractionsOf(align)) * taken};
}

}  // namespace engine
