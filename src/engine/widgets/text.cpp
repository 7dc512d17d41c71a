/*
 * Draws a text with its caret, measures it for layout, and sets the text of an object through
 * whatever Lettering it carries.
 */
#include "engine/widgets/text.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"

namespace engine {

DESCRIBE(Text, Graphic, FIELDS(text, fontSize, align, wrap, shrink, rich, outline), ACTIONS(SetText));

void Text::Draw(DrawList& list, const Rect& rect, Color shade) const {
  DrawLetters(list, rect, color, shade);
  if (caret) list.AddRect(nullptr, Rect::Around(PlaceOf(*caret, rect), Vec2(0.08f, 1.1f) * fontSize), color * shade);
}

Vec2 Text::NaturalSize(float width) const {
  // Measuring is repeated only when the text, the font size or the width differs from the last
  // call's, so layout may ask often.
  if (measuredFor != std::tie(text, fontSize, width)) {
    measuredFor = {text, fontSize, width};
    measured = Measure(width);
  }
  return measured;
}

bool SetTextOf(const Ref<Object>& object, const std::string& text) {
  const Ref<Lettering> lettering = ComponentOf<Lettering>(object);
  if (lettering) lettering->text = text;
  return static_cast<bool>(lettering);
}

}  // namespace engine
