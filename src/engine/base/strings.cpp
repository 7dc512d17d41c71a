/*
 * Handles text as plain bytes, with no regard to the locale. Case changes touch ASCII letters
 * only. The number parsers share two steps: Bare strips blanks and a plus sign, then ParseWhole
 * demands that the whole remainder be a number. ParseColor skips the first step, so blanks inside
 * a colour are refused.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

std::string WithLettersMoved(std::string_view text, char fromA, char toA) {
  std::string moved(text);
  for (char& c : moved) {
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return moved;
}

// None for an empty text, for anything left over, as in "12px", and for a number that does not fit
// T.
template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

std::string_view Bare(std::string_view number) {
  number = Trimmed(number);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
  // therefore refused.
  if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
  return number;
}

}  // namespace

std::string Lowercase(std::string_view text) { return WithLettersMoved(text, 'A', 'a'); }
std::string Uppercase(std::string_view text) { return WithLettersMoved(text, 'a', 'A'); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Lowercase(a) == Lowercase(b);
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Gives one piece more than there are separators: "a,,b" yields "a", "" and "b", and an empty text
// yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // The search goes on behind each match, so inserted text is not searched again and replacing "a"
  // with "aa" ends. An empty `from` would match at 0 forever without moving on.
  for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(Bare(text)); }

std::optional<uint32_t> ParseUnsigned(std::string_view text) { return ParseWhole<uint32_t>(Bare(text)); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseWhole<float>(Bare(text));
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<uint32_t> digits = ParseWhole<uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // Six digits get an opaque alpha appended: "#FF8000" becomes 0xFF8000FF, so red is 1, green
  // 128/255, blue 0 and alpha 1.
  const uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xff : *digits;
  const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
