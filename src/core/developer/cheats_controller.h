#pragma once

#include "core/game.h"

namespace engine {
class TextInput;
class Widget;
}  // namespace engine

namespace game {

/// A panel for developers that slides over the game: jump to a level, fill the wallet, replay a cutscene.
class CheatsController : public Component, public Single<CheatsController> {
 public:
  Ref<Button> openCloseBtn;
  Ref<Text> openCloseBtnText;
  /// Both are hidden unless it is fully open.
  Ref<Object> scenesPanel, commandsPanel;
  /// The template of a level's entry, and the parent of the entries.
  Ref<Object> sceneListObject, sceneListContent;
  Ref<Text> consoleText;
  Ref<TextInput> levelInputField, cutsceneDayInputField, cutsceneTaskInputField;
  Ref<Widget> panel;
  /// Its anchored y.
  float panelClosedYValue = 0, panelOpenedYValue = 0;
  float animationDuration = 1;

  void TogglePanel() { StartRoutine(Slide()); }

  void PlayLevel(const std::string& levelName);
  /// Without the game manager's fades and set-up.
  void PlayCurrentLevel();
  void SetCurrentLevel() const;
  void PlayCutscene();

  void AddCoins(int amount) const;
  void AddHint(int amount) const;
  void AddSkip(int amount) const;
  void AddEnergy(int amount) const;
  void AddStars(int amount) const;
  void RemoveStars(int amount) const;
  void RemoveAllStars() const;

 private:
  void OnCreate() override;

  void FillLevelList() const;
  void ShowAreas(bool shown) const;
  void Report(const std::string& message) const;
  Routine Slide();

  bool panelOpened = false;
};

/// One entry of the panel's list of levels.
class CheatsSceneListObj : public Component {
 public:
  Ref<Text> sceneNumberText, sceneNameText;

  void PlayLevel() const;
};

}  // namespace game
