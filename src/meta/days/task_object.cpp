/*
 * Paints a task's card and starts its minigame. Whoever holds a card sets taskData and calls
 * SetupTaskObject, which wires the button once and then repaints; the repaint branches on the
 * task's state into ShowTask or ShowLock and translates the labels last. Pictures arrive through a
 * SpriteAddressable that is also put on GameManagerMobile's list of awaited images. A press runs
 * PlayLevel, which notes the played task in DaysController before it asks for the scene.
 */
#include "meta/days/task_object.h"

#include "core/launch/game_manager_mobile.h"
#include "core/localization/text_object.h"
#include "core/map/sprite_addressable.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/days/days_controller.h"
#include "meta/energy/energy_system.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

using TaskState = LevelsController::TaskState;

void Show(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
  if (image) image->sprite = sprite;
}

/// `text` stays when the player's language has nothing under `key`.
void Show(const Ref<Text>& label, const std::string& text, const std::string& key) {
  if (!label) return;
  label->text = text;
  // Stores the key without translating; LocalizeText has to run after the last label is set.
  label->Owner().GetOrAdd<TextObject>()->localizationKey = key;
}

}  // namespace

DESCRIBE(TaskObject, Component,
         FIELDS(taskHeaderTextUI, taskTextUI, energyCountUI, diffTxt, taskImageUI, energyImageUI, difficultyImageUI,
                backgroundImageUI, stateImageUI, buttonObject, playBtnUI, skippedBanner, lockedBanner,
                standaloneBtnObject, mobileBtnObject),
         ACTIONS(PlayLevel, LocalizeText));

void TaskObject::SetupTaskObject() {
  // The flag stays up, so a card that passes to another row keeps its one listener; a second one
  // would run PlayLevel twice for a press.
  if (!std::exchange(initialSetupDone, true)) Wire();
  UpdateTaskObject();
}

void TaskObject::Wire() {
  SetActiveIfSet(standaloneBtnObject, false);
  SetActiveIfSet(mobileBtnObject, true);
  if (playBtnUI) playBtnUI->onClick.AddListener(this, [this] { PlayLevel(); });
  const auto energy = EnergySystem::Instance();
  if (energy && energyCountUI) energyCountUI->text = std::to_string(energy->playMinigameDrain);
}

void TaskObject::UpdateTaskObject() {
  // taskData must be set by now: it is read without a test here and in the painting methods below.
  const TaskState state = taskData->taskState;
  const bool isLocked = state == TaskState::locked;
  // The play panel's card is painted again for each new task, which may belong to another day.
  if (taskHeaderTextUI) taskHeaderTextUI->text = std::to_string(taskData->dayID);
  if (const auto* look = LevelsController::Instance()->SettingsFor(state)) Show(stateImageUI, look->stateImage);
  if (playBtnUI) playBtnUI->interactable = !isLocked;
  SetActiveIfSet(buttonObject, !isLocked);
  SetActiveIfSet(lockedBanner, isLocked);
  SetActiveIfSet(skippedBanner, state == TaskState::skipped);
  if (taskImageUI && state == TaskState::unlocked) taskImageUI->SetEnabled(true);
  isLocked ? ShowLock() : ShowTask();
  LocalizeText();
}

void TaskObject::ShowTask() {
  if (const auto* look = LevelsController::Instance()->SettingsFor(taskData->taskLevel.difficulty)) {
    Show(difficultyImageUI, look->difficultyImage);
    Show(backgroundImageUI, look->difficultyBgImage);
    Show(diffTxt, look->difficultyText, look->difficultyTextKey);
  }
  Show(taskTextUI, taskData->taskText, taskData->taskTextLocalizationKey);
  GetTaskImage();
}

void TaskObject::ShowLock() {
  const LevelsController& levels = *LevelsController::Instance();
  Show(difficultyImageUI, levels.lockedTaskDifficultyImage);
  Show(backgroundImageUI, levels.lockedTaskDifficultyBgImage);
  Show(diffTxt, levels.lockedTaskDifficultyText, levels.lockedTaskDifficultyKey);
  Show(taskTextUI, levels.lockedTaskDescriptionText, levels.lockedTaskDescriptionKey);
  Show(taskImageUI, nullptr);
  // The image is switched off as well as emptied; UpdateTaskObject switches it on again when the
  // task is unlocked.
  if (taskImageUI) taskImageUI->SetEnabled(false);
}

void TaskObject::LocalizeText() const {
  for (const Ref<Text>& label : {taskTextUI, taskHeaderTextUI, diffTxt}) {
    if (const auto localizer = ComponentOf<TextObject>(ObjectOf(label))) localizer->UpdateText();
  }
}

void TaskObject::GetTaskImage() {
  if (!taskImageUI) return;
  if (!addressableLoad) addressableLoad = Get<SpriteAddressable>();
  if (!addressableLoad) {
    addressableLoad = Owner().Add<SpriteAddressable>();
    addressableLoad->isOnMap = false;
  }
  addressableLoad->image = taskImageUI;
  // The loader is reused from task to task, so the unload runs while the previous atlas and name
  // are still in place, before they are replaced below.
  addressableLoad->UnloadSprite(true, false);
  addressableLoad->atlasReference = taskData->taskSpriteAtlas;
  addressableLoad->atlasedSpriteName = taskData->taskSpriteName;

  auto& awaited = *GameManagerMobile::currentlyLoadingTasksImages;
  // The list is shared between cards; repainting one card while its loader is still listed leaves
  // one entry, not two.
  if (!Contains(awaited, addressableLoad)) awaited.push_back(addressableLoad);
  addressableLoad->LoadSprite(true);
}

void TaskObject::SetupNewTaskUI(const std::string& taskText, LevelsController::DifficultyLevel difficulty) {
  // Unlike the other painting methods, this one needs these three parts and destroys the whole
  // object when one is missing.
  if (!taskTextUI || !taskImageUI || !taskHeaderTextUI) {
    LogError("UI elements are not set!");
    return Destroy(&Owner());
  }
  taskTextUI->text = taskText;
  if (const auto* look = LevelsController::Instance()->SettingsFor(difficulty))
    Show(difficultyImageUI, look->difficultyImage);
  LocalizeText();
}

void TaskObject::PlayLevel() {
  if (GameManagerMobile::IsLoadingScene() || taskData->taskLevel.levelName.empty()) return;
  UIManagerMobile::Instance()->CloseTasksPanel();
  // This call spends the energy as well as testing it, so it comes after the checks that can
  // refuse for free. The task list is closed by then, even when the energy falls short.
  if (!EnergySystem::Instance()->CanPlayMinigame()) return;
  const auto days = DaysController::Instance();
  days->playingDayID = taskData->dayID;
  days->playingTaskID = taskData->taskID;
  GameManagerMobile::Instance()->LoadScene(taskData->taskLevel.levelName, true, true);
}

}  // namespace game
