#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// Adds the entries of one localization table to `entries`. Each line holds a key, a tab and the text in quotes; a
/// text without its closing quote runs on to the first line that ends in one. Blank lines and those that begin with
/// "//" are skipped. A line without a tab is logged, and so is a key that is there already, which keeps its text.
void ReadLocalizationTable(std::string_view table, std::unordered_map<std::string, std::string>& entries);

}  // namespace game
