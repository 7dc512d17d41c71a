#pragma once

#include "core/game.h"

namespace game {

/// Keeps the text on its object in the player's language. What the scene wrote there stays when the key is unknown.
class TextObject : public Component {
 public:
  std::string localizationKey;

  const std::string& LocalizationKey() const { return localizationKey; }
  /// The text follows on UpdateText.
  void SetLocalizationKey(const std::string& key) { localizationKey = key; }
  void UpdateText();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Writes `text` on a label, and has its TextObject, if it has one, translate that by `key`.
void SetLocalizedText(Text& label, const std::string& key, const std::string& text);

}  // namespace game
