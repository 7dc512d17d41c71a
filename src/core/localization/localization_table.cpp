#include "core/localization/localization_table.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Takes a line and its ending, of any of the three kinds, off the front of `rest`.
std::string_view TakeLine(std::string_view& rest) {
  const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
  rest.remove_prefix(line.size());
  if (rest.starts_with('\r')) rest.remove_prefix(1);
  if (rest.starts_with('\n')) rest.remove_prefix(1);
  return line;
}

/// What stands between the outer quotes of `line`. Without two of them it runs on through `rest`, to the first line
/// that ends in one.
std::string TakeValue(std::string_view line, std::string_view& rest) {
  const size_t first = line.find('"');
  const size_t last = line.rfind('"');
  if (first != last) return std::string(line.substr(first + 1, last - first - 1));

  std::string value(first == line.npos ? line : line.substr(first + 1));
  while (!rest.empty()) {
    value.append("\n").append(TakeLine(rest));
    if (value.ends_with('"')) return value.substr(0, value.size() - 1);
  }
  return value;
}

}  // namespace

void ReadLocalizationTable(std::string_view table, std::unordered_map<std::string, std::string>& entries) {
  if (table.starts_with(kByteOrderMark)) table.remove_prefix(kByteOrderMark.size());
  while (!table.empty()) {
    const std::string_view line = TakeLine(table);
    if (engine::Trimmed(line).empty() || line.starts_with("//")) continue;

    const size_t tab = line.find('\t');
    const std::string key(line.substr(0, tab));
    if (tab == line.npos) {
      engine::LogError("Localization error at line: {}", line);
    } else if (entries.contains(key)) {
      engine::LogError("Duplicate localization key: {}", key);
    } else {
      entries[key] = TakeValue(line, table);
    }
  }
}

}  // namespace game
