/*
 * Works byte by byte, with no knowledge of characters: "é" in UTF-8 becomes "%C3%A9", and decoding
 * joins the two bytes again.
 */
#include "engine/base/percent_encoding.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::string PercentEncode(std::string_view text, const std::function<bool(unsigned char)>& keep) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    encoded += keep(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string PercentEncode(std::string_view text) {
  return PercentEncode(text, [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
  });
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Parsing has to end after both digits, so "%4G" keeps its "%". Decoded bytes are not read
    // again: "%2541" gives "%41".
    const bool escaped = text.size() >= 3 && text[0] == '%' &&
                         std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    decoded += escaped ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

}  // namespace engine
