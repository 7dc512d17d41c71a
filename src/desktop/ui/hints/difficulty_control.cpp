/*
 * Keeps the selector's chosen level and shows it on the widgets. The level comes from the profile
 * once the first frame ends, then from the buttons, and goes back to the profile only on saving.
 * The label and the description change with a pick, while the button pictures are repainted from
 * the chosen level on each update.
 */
#include "desktop/ui/hints/difficulty_control.h"

#include "desktop/progress/menu_options.h"
#include "engine/content/enum_names.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

// A value for which the enum has no name is no level.
bool IsLevel(Difficulty level) { return !NameOf(level).empty(); }

void Paint(const Ref<Button>& button, const std::shared_ptr<Sprite>& sprite) {
  if (const auto image = ComponentOf<Image>(ObjectOf(button))) image->SetSprite(sprite);
}

}  // namespace

DESCRIBE(DifficultyControl, Component,
         FIELDS(currentDifficulty, difficultyButton, casualButton, advancedButton, expertButton, descriptionText,
                casualText, advancedText, experText, casualSelecetSprite, advancedSelectSprite, expertSelectSprite,
                casualRegularSprite, advancedRegularSprite, expertRegularSprite),
         ACTIONS(SetDifficultyValue, ChangeDifficulty, CasualButton, AdvancedButton, ExpertButton,
                 SaveDifficlutyChanges));

void DifficultyControl::OnStart() { StartRoutine(ShowProfileLevel()); }

Routine DifficultyControl::ShowProfileLevel() {
  co_await EndOfFrame();
  SetDifficultyValue();
}

void DifficultyControl::OnUpdate() {
  if (!IsLevel(currentDifficulty)) return;
  const auto chosen = [&](Difficulty level) { return currentDifficulty == level; };
  // Painted from the current level alone, so whatever changes that level need not touch the
  // pictures.
  Paint(casualButton, chosen(Difficulty::casual) ? casualSelecetSprite : casualRegularSprite);
  Paint(advancedButton, chosen(Difficulty::advanced) ? advancedSelectSprite : advancedRegularSprite);
  Paint(expertButton, chosen(Difficulty::expert) ? expertSelectSprite : expertRegularSprite);
}

// Reads the profile's level afresh, so calling it also drops a pick that was not saved.
void DifficultyControl::SetDifficultyValue() {
  const auto profile = PlayerProfile::Instance();
  const std::optional<Difficulty> stored = profile ? EnumNamed<Difficulty>(profile->difficulty) : std::nullopt;
  ChangeDifficulty(stored.value_or(Difficulty::casual));
}

void DifficultyControl::ChangeDifficulty(Difficulty dif) {
  currentDifficulty = dif;
  // An unnamed value is still kept as the current one, but the label, the description and the
  // pictures stay as they were.
  if (!IsLevel(dif)) return;
  if (const auto label = ObjectOf(difficultyButton) ? difficultyButton->Owner().GetInChildren<Text>() : nullptr)
    label->SetText(Uppercase(NameOf(dif)));
  // Indexed by the level's number, so the order must follow the enum's values: casual 0, advanced
  // 1, expert 2.
  const std::array descriptions{&casualText, &advancedText, &experText};
  if (descriptionText) descriptionText->SetText(*descriptions.at(static_cast<size_t>(dif)));
}

void DifficultyControl::SaveDifficlutyChanges() {
  const auto profile = PlayerProfile::Instance();
  if (!profile) return;
  // Stored as the enum's name, which SetDifficultyValue turns back into a level.
  profile->difficulty = NameOf(currentDifficulty);
  profile->SaveProfile(*MenuOptions::lastPlayedProfile);
}

}  // namespace game
