/*
 * Runs the cheat panel: a routine slides it open and shut, a list offers the levels, and its
 * actions load scenes, start cutscenes or change the player's resources. An entry of the list
 * passes its level name to the single CheatsController, which turns the panel over and asks the
 * game manager for the scene. The resource actions go to GameResources or EnergySystem and then
 * read the amount back, so the console text shows the current value rather than a computed one.
 * Requests that can't be met mostly end in a message there, with nothing changed.
 */
#include "core/developer/cheats_controller.h"

#include "core/launch/game_manager_mobile.h"
#include "core/profile/game_resources.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text_input.h"
#include "interaction/inventory/toolbar_control.h"
#include "meta/days/days_controller.h"
#include "meta/energy/energy_system.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

// The instance is dereferenced without a test, so GameResources must exist before an action
// touches the wallet.
GameResources& Wallet() { return *GameResources::Instance(); }

}  // namespace

DESCRIBE(CheatsController, Component,
         FIELDS(openCloseBtn, openCloseBtnText, scenesPanel, commandsPanel, sceneListObject, sceneListContent,
                consoleText, levelInputField, cutsceneDayInputField, cutsceneTaskInputField, panel, panelClosedYValue,
                panelOpenedYValue, animationDuration),
         ACTIONS(TogglePanel, PlayLevel, PlayCurrentLevel, SetCurrentLevel, PlayCutscene, AddCoins, AddHint, AddSkip,
                 AddEnergy, AddStars, RemoveStars, RemoveAllStars));
DESCRIBE(CheatsSceneListObj, Component, FIELDS(sceneNumberText, sceneNameText), ACTIONS(PlayLevel));

// A second panel goes with its object at the end of the frame, but sets itself up like the first until then.
void CheatsController::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) LogError("CheatsController already exists!");
  // Agrees with panelOpened, which starts out false; the first slide then opens the panel and
  // shows the areas at its end.
  ShowAreas(false);
  FillLevelList();
}

void CheatsController::FillLevelList() const {
  const auto levels = LevelsController::Instance();
  if (!levels) return LogError("Levels Controller doesn't exist!");
  if (!sceneListObject || !sceneListContent) return LogError("sceneListObject or sceneListContent is null!");
  for (const LevelsController::Level& level : levels->levelsList) {
    const auto entry = Instantiate(sceneListObject, sceneListContent)->Get<CheatsSceneListObj>();
    // This label is data as well as display: the entry's PlayLevel reads the scene name back from
    // it, so it must hold levelName unaltered.
    entry->sceneNameText->text = level.levelName;
    entry->sceneNumberText->text = std::to_string(level.levelNumber);
  }
}

void CheatsController::ShowAreas(bool shown) const {
  SetActiveIfSet(scenesPanel, shown);
  SetActiveIfSet(commandsPanel, shown);
}

void CheatsController::Report(const std::string& message) const { consoleText->text = message; }

// Each slide turns the panel over from the state in which it finds it.
Routine CheatsController::Slide() {
  // panelOpened still holds the old state until the slide is over, so both ends of the movement
  // and the two tests below are read from it.
  const float from = panelOpened ? panelOpenedYValue : panelClosedYValue;
  const float to = panelOpened ? panelClosedYValue : panelOpenedYValue;
  // The areas go before a closing panel moves and come back only after an opening one has arrived,
  // so they are never seen on the way.
  if (panelOpened) ShowAreas(false);
  // Off for the whole slide, because a press in between would find panelOpened unchanged and start
  // a second slide in the same direction.
  openCloseBtn->interactable = false;
  // Only y moves. With -100 as the closed value and 300 as the open one, an opening panel stands
  // at 100 when t is 0.5. The references stay valid because from and to live in the routine's
  // frame while it waits.
  co_await Over(animationDuration,
                [&](float t) { panel->SetAnchoredPosition({panel->AnchoredPosition().x, Lerp(from, to, t)}); });
  if (!panelOpened) ShowAreas(true);
  panelOpened = !panelOpened;
  openCloseBtnText->text = panelOpened ? "Close Cheats" : "Open Cheats";
  openCloseBtn->interactable = true;
}

// Levels and cutscenes

void CheatsSceneListObj::PlayLevel() const {
  if (const auto cheats = CheatsController::Instance()) cheats->PlayLevel(sceneNameText->text);
}

// A cutscene of the map would play on over the level, its words and bars with it.
void CheatsController::PlayLevel(const std::string& levelName) {
  if (CutscenePlayer::IsRunning()) return;
  TogglePanel();
  Report("");
  if (const auto manager = GameManagerMobile::Instance()) manager->LoadScene(levelName, true, true);
}

// Its load bypasses the game manager, so it must not pull a scene from under one that the manager is still setting up.
void CheatsController::PlayCurrentLevel() {
  if (GameManagerMobile::IsLoadingScene() || CutscenePlayer::IsRunning()) return;
  const std::string scene = LevelsController::Instance()->GetLevelName(Wallet().Level());
  // A wallet level without a name ends the action before anything has been hidden or cleared.
  if (scene.empty()) return;
  if (const auto hub = UIManagerMobile::Instance()) {
    if (hub->limitedTimeEventManager) hub->limitedTimeEventManager->ActivateTimeChallengeUI(false);
    hub->HideMainSceneUI();
  }
  // The hub is hidden and the inventory emptied by hand before the direct load; both steps are
  // skipped where the scene has no such object.
  if (const auto toolbar = ToolbarControl::Instance()) toolbar->ClearInventory();
  TogglePanel();
  Report("");
  Scenes::Load(scene);
}

void CheatsController::SetCurrentLevel() const {
  // The wallet changes only after three tests: some text, a number, and a level with that number.
  // Text that is no number stays in the field for correction, while an unknown number is wiped.
  if (levelInputField->text.empty()) return Report("Please enter level number!");
  const std::optional<int> level = ParseInt(levelInputField->text);
  if (!level) return Report("ERROR: level number is invalid");
  if (!LevelsController::Instance()->CheckLevelNumberExists(*level)) {
    levelInputField->SetText("");
    return Report("Entered level doesn't exist!");
  }
  Wallet().SetLevel(*level);
  Report("Current level successfully changed!");
}

void CheatsController::PlayCutscene() {
  const auto days = DaysController::Instance();
  // The days are tested first, so the game manager is only asked about the main scene when there
  // are tasks to look up.
  if (!days || !GameManagerMobile::Instance()->CheckIsMainSceneActive()) {
    return Report("Please enter Map scene before starting cutscene!");
  }
  const std::optional<int> dayId = ParseInt(cutsceneDayInputField->text),
                           taskId = ParseInt(cutsceneTaskInputField->text);
  if (!dayId || !taskId) return Report("ERROR: Cutscene Day/Task number is invalid");
  // The task comes before the day here, the reverse of the order in which the fields are read.
  // Both are ints, so the compiler would not notice a swap.
  const TaskData* task = days->ValidateTask(*taskId, *dayId);
  if (!task || !task->taskFinishedCutscene) return Report("Requested cutscene doesn't exist!");

  const auto cutscenes = CutscenePlayer::Instance();
  // Play takes no argument: the cutscene is handed over through the player's fields, which must
  // therefore be set first.
  cutscenes->cutsceneToPlay = task->taskFinishedCutscene;
  cutscenes->currentSequence = nullptr;
  cutscenes->Play();
  TogglePanel();
  Report("Cutscene started!");
}

// The wallet

void CheatsController::AddCoins(int amount) const {
  Wallet().AddCoins(amount);
  Report(fmt::format("Coins added: {}, Current Coins: {}", amount, Wallet().Coins()));
}

void CheatsController::AddHint(int amount) const {
  Wallet().AddHints(amount);
  Report(fmt::format("Hints added: {}, Current Hints: {}", amount, Wallet().Hint()));
}

void CheatsController::AddSkip(int amount) const {
  Wallet().AddSkips(amount);
  Report(fmt::format("Skips added: {}, Current Skips: {}", amount, Wallet().Skip()));
}

void CheatsController::AddEnergy(int amount) const {
  const auto energy = EnergySystem::Instance();
  energy->AddEnergy(amount);
  Report(fmt::format("Energy added: {}, Current energy: {}", amount, energy->CurrentEnergy()));
}

void CheatsController::AddStars(int amount) const {
  Wallet().SetStars(Wallet().Stars() + amount);
  Report(fmt::format("Stars added: {}, Current Stars: {}", amount, Wallet().Stars()));
}

void CheatsController::RemoveStars(int amount) const {
  // Stops at zero: taking 5 from 3 stars gives max(-2, 0), so 0 is set, though the report still
  // names the 5 that were asked for.
  Wallet().SetStars(std::max(Wallet().Stars() - amount, 0));
  Report(fmt::format("Stars removed: {}, Current Stars: {}", amount, Wallet().Stars()));
}

void CheatsController::RemoveAllStars() const {
  Wallet().SetStars(0);
  Report(fmt::format("All stars removed, Current Stars: {}", Wallet().Stars()));
}

}  // namespace game
