#include "core/localization/text_object.h"

#include "core/localization/localization_manager.h"
#include "engine/text/lettering.h"

namespace game {

DESCRIBE(TextObject, Component, FIELDS(localizationKey), ACTIONS(UpdateText), PROPERTIES(LocalizationKey));

void TextObject::OnCreate() {
  if (!Get<Lettering>()) LogError("There is no text component!");
}

void TextObject::OnEnable() {
  LocalizationManager::onLangChange->Connect(this, &TextObject::UpdateText);
  UpdateText();
}

void TextObject::OnDisable() { LocalizationManager::onLangChange->Disconnect(this); }

void TextObject::UpdateText() {
  if (const auto label = Get<Lettering>()) label->text = Localized(localizationKey, label->text);
}

}  // namespace game
