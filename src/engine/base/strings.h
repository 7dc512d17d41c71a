#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

inline bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// These three know only the letters of ASCII.
std::string Lowercase(std::string_view text);
std::string Uppercase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trimmed(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// None unless the whole text, blanks around it aside, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<uint32_t> ParseUnsigned(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Reads "#rrggbb" and "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
