#pragma once

#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

struct StyledCharacter {
  char32_t character = 0;
  /// Without one, the text's own.
  std::optional<Color> color;
  float scale = 1;
  bool bold = false, italic = false, struck = false;
};

/// Reads <b>, <i>, <s>, <br>, <color=#rrggbb> and <size=150%>. Anything else in angle brackets is ordinary text, except
/// that a tag which is still being typed at the very end is left out.
std::vector<StyledCharacter> ReadMarkup(std::string_view text);
std::vector<StyledCharacter> ReadPlain(std::string_view text);

}  // namespace engine
