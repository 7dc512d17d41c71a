#pragma once

#include "core/game.h"

namespace game {

/// The texts of the player's language, by key. A key that begins with ":" belongs to the active scene.
class LocalizationManager : public Component, public Single<LocalizationManager> {
 public:
  /// Raised after every load.
  static inline PerRun<Signal<>> onLangChange;

  /// `lang` ends the table's name: "DE" loads "_LocalizationDE". An unknown one loads "_Localization".
  void LoadLocalization(const std::string& lang);
  std::string GetLocalText(const std::string& rawKey, const std::string& originalText) const;
  bool HasLocalText(const std::string& rawKey) const;
  static void UpdateTextObjects() { onLangChange->Emit(); }

  static std::string GetAssetLocation(const std::string& relativePath) { return "Assets/NewFolder/" + relativePath; }

 private:
  void OnCreate() override;
  void OnStart() override;

  std::unordered_map<std::string, std::string> _localizationEntries;
};

/// The text of that key; `originalText` when there is none, or no manager.
std::string Localized(const std::string& rawKey, const std::string& originalText);

}  // namespace game
