#include "core/localization/localization_manager.h"

#include "engine/content/assets.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace game {

DESCRIBE(LocalizationManager, Component, ACTIONS(LoadLocalization, UpdateTextObjects));

namespace {

constexpr const char* kTableName = "_Localization";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A table is one file, or a folder with a file for each area of the game.
std::vector<std::shared_ptr<TextAsset>> FilesOf(const std::string& table) {
  if (auto whole = FindAsset<TextAsset>(table)) return {std::move(whole)};
  return FindAssetsIn<TextAsset>(table);
}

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

std::string FullKey(const std::string& rawKey) {
  return rawKey.starts_with(':') ? Scenes::ActiveName() + rawKey : rawKey;
}

}  // namespace

void LocalizationManager::OnCreate() {
  ClaimInstance(SecondCopy::Replace);
  Owner().KeepAcrossLoads();
}

void LocalizationManager::OnStart() { LoadLocalization(Preferences::GetText("localization")); }

void LocalizationManager::LoadLocalization(const std::string& lang) {
  auto files = FilesOf(kTableName + lang);
  if (files.empty()) files = FilesOf(kTableName);
  if (files.empty()) return LogError("No localization found");

  _localizationEntries.clear();
  for (const auto& file : files) ReadTable(file->text);
  LogInfo("Localization Loaded!");
  UpdateTextObjects();
}

void LocalizationManager::ReadTable(std::string_view table) {
  if (table.starts_with(kByteOrderMark)) table.remove_prefix(kByteOrderMark.size());
  while (!table.empty()) {
    const std::string_view line = TakeLine(table);
    if (Trimmed(line).empty() || line.starts_with("//")) continue;

    const size_t tab = line.find('\t');
    const std::string key(line.substr(0, tab));
    if (tab == line.npos) {
      LogError("Localization error at line: {}", line);
    } else if (_localizationEntries.contains(key)) {
      LogError("Duplicate localization key: {}", key);
    } else {
      _localizationEntries[key] = TakeValue(line, table);
    }
  }
}

std::string LocalizationManager::GetLocalText(const std::string& rawKey, const std::string& originalText) const {
  if (rawKey.empty()) return originalText;
  const auto entry = _localizationEntries.find(FullKey(rawKey));
  return entry == _localizationEntries.end() ? originalText : entry->second;
}

bool LocalizationManager::HasLocalText(const std::string& rawKey) const {
  return !Trimmed(rawKey).empty() && _localizationEntries.contains(FullKey(rawKey));
}

std::string Localized(const std::string& rawKey, const std::string& originalText) {
  const auto manager = LocalizationManager::Instance();
  return manager ? manager->GetLocalText(rawKey, originalText) : originalText;
}

}  // namespace game
