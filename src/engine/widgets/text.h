#pragma once

#include "engine/text/lettering.h"
#include "engine/widgets/graphic.h"

namespace engine {

class Text : public Graphic, public Lettering {
 public:
  Text() { color = kInk; }

  /// The character before which a text field's caret stands.
  std::optional<int> caret;

  void SetText(const std::string& newText) { text = newText; }

  void Draw(DrawList& list, const Rect& rect, Color shade) const override;
  Vec2 NaturalSize(float width) const override;

 private:
  mutable std::tuple<std::string, float, float> measuredFor;
  mutable Vec2 measured{0};
};

/// Sets the Text or WorldText of an object; false when it has neither.
bool SetTextOf(const Ref<Object>& object, const std::string& text);

}  // namespace engine
