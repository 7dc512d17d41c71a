/*
 * Keeps a label's text in step with the loaded language: an enabled component listens for language
 * loads and looks its key up again after each one.
 */
#include "core/localization/text_object.h"

#include "core/localization/localization_manager.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(TextObject, Component, FIELDS(localizationKey), ACTIONS(UpdateText), PROPERTIES(LocalizationKey));

void TextObject::OnCreate() {
  if (!Get<Lettering>()) LogError("There is no text component!");
}

void TextObject::OnEnable() {
  LocalizationManager::onLangChange->Connect(this, &TextObject::UpdateText);
  // Catches up with a language that was loaded while this was disabled and not connected.
  UpdateText();
}

void TextObject::OnDisable() { LocalizationManager::onLangChange->Disconnect(this); }

void TextObject::UpdateText() {
  if (const auto label = Get<Lettering>()) label->text = Localized(localizationKey, label->text);
}

void SetLocalizedText(Text& label, const std::string& key, const std::string& text) {
  // Written before the update, which takes the label's present text as its fallback when the key
  // is unknown.
  label.text = text;
  const Ref<TextObject> binding = label.Get<TextObject>();
  if (!binding) return;
  binding->SetLocalizationKey(key);
  binding->UpdateText();
}

}  // namespace game
