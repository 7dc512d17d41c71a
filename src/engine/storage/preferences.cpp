/*
 * Keeps numbers and texts by key in memory, backed by one text file. The first access of any kind
 * loads the file; setters change only the memory and mark it as changed, and nothing reaches the
 * disk until Flush. Format and Parse must stay in step, because a file that Parse rejects is set
 * aside as a whole.
 */
#include "engine/storage/preferences.h"

#include <map>
#include <sstream>
#include <variant>

#include "engine/base/per_run.h"
#include "engine/base/percent_encoding.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

// One line for each entry, percent-encoded: `key=12` for a number and `key="text` for a text.
constexpr char kTextMark = '"';

Path File() { return Path::Data() / "preferences"; }

std::string Format(const Values& values) {
  std::string lines;
  for (const auto& [key, value] : values) {
    const int* number = std::get_if<int>(&value);
    lines += fmt::format("{}={}\n", PercentEncode(key),
                         number ? std::to_string(*number) : kTextMark + PercentEncode(std::get<std::string>(value)));
  }
  return lines;
}

/// Whether Format could have written it, so that a garbled key or text is not taken for one.
bool IsEncoded(std::string_view text) { return PercentEncode(PercentDecode(text)) == text; }

std::optional<Values> Parse(const std::string& text) {
  // Format ends every entry with a line break, so a text without one at its end was cut short. An
  // empty text is a valid empty list.
  if (!text.empty() && !text.ends_with('\n')) return std::nullopt;
  Values values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The first "=" ends the key, which relies on encoded keys holding none.
    const size_t equals = line.find('=');
    if (equals == std::string::npos || !IsEncoded(line.substr(0, equals))) return std::nullopt;
    const std::string key = PercentDecode(line.substr(0, equals));
    const std::string value = line.substr(equals + 1);
    // The mark keeps the kinds apart: a="12 is a text and a=12 a number. If a key is repeated, the
    // last line wins.
    if (value.starts_with(kTextMark)) {
      if (!IsEncoded(value.substr(1))) return std::nullopt;
      values[key] = PercentDecode(value.substr(1));
    } else if (const std::optional<int> number = ParseInt(value)) {
      values[key] = *number;
    } else {
      return std::nullopt;
    }
  }
  return values;
}

Values Load() {
  if (!FileExists(File())) return {};
  if (const std::optional<std::string> text = ReadFile(File())) {
    if (std::optional<Values> values = Parse(*text)) return *std::move(values);
  }
  // Reached when the file could not be read as well as when it could not be parsed. The run then
  // goes on with no entries.
  SetAside(File(), "not a list of preferences");
  return {};
}

struct State {
  // None until the first access, which differs from loaded but empty.
  std::optional<Values> values;
  bool changed = false;
};
PerRun<State> state;

Values& Current() {
  if (!state->values) state->values = Load();
  return *state->values;
}

Values& Change() {
  // Set even when the new value equals the old one or the deleted key was not there, so the next
  // Flush writes anyway.
  state->changed = true;
  return Current();
}

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto entry = Current().find(key);
  // A value of the other kind counts as missing: GetInt on a stored text gives the fallback,
  // though Has says true.
  const T* value = entry == Current().end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

}  // namespace

bool Preferences::Has(const std::string& key) { return Current().contains(key); }
int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
std::string Preferences::GetText(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void Preferences::SetInt(const std::string& key, int value) { Change()[key] = value; }
void Preferences::SetText(const std::string& key, const std::string& value) { Change()[key] = value; }
void Preferences::Delete(const std::string& key) { Change().erase(key); }

bool Preferences::Flush() {
  // A failed write leaves the mark set, so the next Flush tries again. With nothing changed, no
  // file is touched and the result is true.
  if (state->changed) state->changed = !WriteFile(File(), Format(Current()));
  return !state->changed;
}

}  // namespace engine
