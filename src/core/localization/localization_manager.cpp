/*
 * Holds the texts of one language in a single map and looks them up by key. OnStart loads the
 * language named in the preferences; each load replaces the map and then has the text objects
 * updated. Lookups fall back to the caller's original text.
 */
#include "core/localization/localization_manager.h"

#include "core/localization/localization_table.h"
#include "engine/content/assets.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace game {

DESCRIBE(LocalizationManager, Component, ACTIONS(LoadLocalization, UpdateTextObjects));

namespace {

constexpr const char* kTableName = "_Localization";

/// A table is one file, or a folder with a file for each area of the game.
std::vector<std::shared_ptr<TextAsset>> FilesOf(const std::string& table) {
  if (auto whole = FindAsset<TextAsset>(table)) return {std::move(whole)};
  return FindAssetsIn<TextAsset>(table);
}

std::string FullKey(const std::string& rawKey) {
  // A key with a leading colon belongs to the active scene: in "02-mob", ":title" becomes
  // "02-mob:title".
  return rawKey.starts_with(':') ? Scenes::ActiveName() + rawKey : rawKey;
}

}  // namespace

void LocalizationManager::OnCreate() { ClaimInstance(SecondCopy::Replace); }

void LocalizationManager::OnStart() { LoadLocalization(Preferences::GetText("localization")); }

void LocalizationManager::LoadLocalization(const std::string& lang) {
  auto files = FilesOf(kTableName + lang);
  // A language without a table of its own gets the default one.
  if (files.empty()) files = FilesOf(kTableName);
  if (files.empty()) return LogError("No localization found");

  // Cleared only once files are found, so a failed load keeps the former texts.
  _localizationEntries.clear();
  for (const auto& file : files) ReadLocalizationTable(file->text, _localizationEntries);
  LogInfo("Localization Loaded!");
  UpdateTextObjects();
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
  // Works without a manager too, giving back the original text.
  const auto manager = LocalizationManager::Instance();
  return manager ? manager->GetLocalText(rawKey, originalText) : originalText;
}

}  // namespace game
