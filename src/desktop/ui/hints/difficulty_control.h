#pragma once

#include "core/edition/desktop_profile.h"

namespace game {

/// The difficulty selector of the in-game options: three level buttons, the level's name on the button that opens the
/// selector, and a description. A pick is only shown until the options are saved.
class DifficultyControl : public Component, public Single<DifficultyControl> {
 public:
  Difficulty currentDifficulty = Difficulty::casual;
  /// Its first child text names the level in capitals.
  Ref<Button> difficultyButton;
  Ref<Button> casualButton, advancedButton, expertButton;
  Ref<Text> descriptionText;
  std::string casualText, advancedText, experText;
  /// A level button shows its select picture while its level is chosen, and its regular one otherwise.
  std::shared_ptr<Sprite> casualSelecetSprite, advancedSelectSprite, expertSelectSprite;
  std::shared_ptr<Sprite> casualRegularSprite, advancedRegularSprite, expertRegularSprite;

  /// Shows the profile's level; a name that is none of the three shows casual.
  void SetDifficultyValue();
  void ChangeDifficulty(Difficulty dif);
  void CasualButton() { ChangeDifficulty(Difficulty::casual); }
  void AdvancedButton() { ChangeDifficulty(Difficulty::advanced); }
  void ExpertButton() { ChangeDifficulty(Difficulty::expert); }
  /// Into the profile's file. The parameters follow only when the title menu next applies the level.
  void SaveDifficlutyChanges();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;
  void OnUpdate() override;

  Routine ShowProfileLevel();
};

}  // namespace game
