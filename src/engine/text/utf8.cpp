/*
 * Converts between UTF-8 bytes and whole code points in both directions. Decoding consumes at
 * least one byte a turn, so damaged input still ends.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kUnreadable = 0xFFFD;
  const auto isTrail = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    const bool isSequence = length >= 2 && length <= std::min<size_t>(4, text.size()) &&
                            std::ranges::all_of(text.substr(1, length - 1), isTrail);
    // The mask drops the length marker from the lead byte. E2 82 AC has length 3 and starts as 2,
    // then becomes 0x82 and 0x20AC.
    char32_t character = isSequence ? lead & (0x7F >> length) : length == 0 ? lead : kUnreadable;
    for (size_t i = 1; isSequence && i < length; ++i) character = character << 6 | (text[i] & 0x3F);
    characters += character;
    text.remove_prefix(isSequence ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int trail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The cast keeps only the low byte: with two trail bytes, 0xFF80 >> 2 ends in E0.
    text += static_cast<char>(trail == 0 ? c : 0xFF80 >> trail | c >> 6 * trail);
    for (int i = trail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace engine
