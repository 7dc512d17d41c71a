#pragma once

#include "meta/days/day.h"

namespace game {

class SpriteAddressable;

/// A task's card: in the task list, in the play panel, or announcing a new task. Any of its parts may be missing.
class TaskObject : public Component {
 public:
  /// The day's number, the task, its cost and its difficulty.
  Ref<Text> taskHeaderTextUI, taskTextUI, energyCountUI, diffTxt;
  Ref<Image> taskImageUI, energyImageUI, difficultyImageUI, backgroundImageUI, stateImageUI;
  /// Holds the play button.
  Ref<Object> buttonObject;
  Ref<Button> playBtnUI;
  Ref<Object> skippedBanner, lockedBanner;
  Ref<Object> standaloneBtnObject, mobileBtnObject;

  ShownTask taskData;
  Ref<SpriteAddressable> addressableLoad;
  bool initialSetupDone = false;

  /// Paints the card; the first time it also wires it.
  void SetupTaskObject();
  void UpdateTaskObject();
  void LocalizeText() const;
  void GetTaskImage();
  void SetupNewTaskUI(const std::string& taskText, LevelsController::DifficultyLevel difficulty);
  /// Spends the energy and goes to the task's scene.
  void PlayLevel();

 private:
  void Wire();
  void ShowTask();
  void ShowLock();
};

}  // namespace game
