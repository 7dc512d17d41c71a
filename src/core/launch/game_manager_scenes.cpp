// The way from one scene to the next: cover the old one, load, set the new one up, uncover it.
#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "core/map/scene_controller.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/toolbar_control.h"
#include "meta/days/days_controller.h"
#include "minigames/framework/minigame.h"
#include "story/cutscenes/cutscene_event_object.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

/// How long the screen stays as a fade has left it: after the old scene has gone dark, and after every other fade.
constexpr float kFarewellRest = 1;
constexpr float kRest = 0.5f;
constexpr float kProgressToActivate = 0.8f;
/// The time that the map's events get to play out before their outcome is stored.
constexpr float kMapEventTime = 2;
constexpr float kMapSaveTime = 0.1f;
/// Real seconds after which the map is shown without a picture that will not arrive.
constexpr double kPatience = 20;

Routine WaitFor(std::string what, std::function<bool()> isThere) {
  const double giveUp = Time::RealNow() + kPatience;
  co_await Until([&] { return isThere() || Time::RealNow() >= giveUp; });
  if (!isThere()) LogError("The scene goes on without {}", what);
}

/// The save dialogue can take the profile away at any time.
Routine WaitForProfile() {
  while (!XmlLoader::profile) co_await NextFrame();
}

void DropTutorial() {
  const auto tutorials = TutorialManager::Instance();
  if (!tutorials) return;
  SetActiveIfSet(tutorials->defaultTutorialHandObject, false);
  if (!*TutorialManager::spawnedTutorialObject) return;
  tutorials->DestroyCurrentTutorial();
  TutorialManager::isActive = false;
}

Routine ReplaceScene(std::string sceneName, float leastSeconds) {
  const SceneRequest load = Scenes::LoadAsync(sceneName);
  load.AllowActivation(false);
  for (float waited = 0; load.Progress() < kProgressToActivate || waited < leastSeconds;) {
    waited += Time::Delta();
    co_await NextFrame();
  }
  load.AllowActivation(true);
  co_await load;
}

Routine PrepareTaskCards() {
  const auto days = DaysController::Instance();
  if (days && std::exchange(*GameManagerMobile::tasksLoaded, true)) {
    days->UpdateTasks();
  } else if (days) {
    days->LoadData();
    auto& pictures = *GameManagerMobile::currentlyLoadingTasksImages;
    co_await WaitFor("the tasks' pictures", [&] { return std::ranges::all_of(pictures, std::logical_not()); });
    pictures.clear();
  }
  co_await EndOfFrame();
}

/// Whether there was any to run.
bool RunMapEvents(const SceneController& registry) {
  bool anyRan = false;
  for (const std::string& name : std::exchange(*GameManagerMobile::mapEventsToTrigger, {})) {
    if (name == records::kEmpty) continue;
    if (const Ref<CutsceneEventObject> events = registry.GetCutsceneEvent(name)) {
      events->InvokeAll();
      anyRan = true;
    }
  }
  return anyRan;
}

// The profile keeps its events until their outcome is in it too, so a player who leaves meanwhile loses nothing.
Routine CatchUpWithMapEvents(Ref<SceneController> registry) {
  const std::shared_ptr<Profile> played = XmlLoader::profile.Shared();
  const bool anyRan = RunMapEvents(*registry);
  co_await Seconds(kMapEventTime);

  co_await WaitForProfile();
  if (XmlLoader::profile.Shared() != played) co_return;
  registry->SaveAllCharacters();
  registry->savingObjectsList.clear();
  if (anyRan) registry->SaveAllMapObjects();
  co_await Seconds(kMapSaveTime);
  co_await Until([&] { return registry->savingObjectsList.empty(); });
  co_await WaitForProfile();
  GameManagerMobile::SaveMapEvents();
}

/// False when the player has seen all there is so far.
bool PlayDueCutscene() {
  const auto days = DaysController::Instance();
  if (!days) return false;
  if (XmlLoader::IsReady() && !XmlLoader::profile->DaysSys.CutsceneFinished) {
    days->PlayFirstCutscene();
    return true;
  }
  const TaskData* task = days->ValidateTask(days->currentTaskID, days->currentDayID);
  if (!task || task->taskState == records::SavedTaskState::unlocked || task->cutsceneWatched) return false;
  LogError("False");
  days->PlayTaskCutscene(false);
  return true;
}

void EmptyBarAndHand() {
  if (const auto toolbar = ToolbarControl::Instance()) {
    toolbar->ClearInventory();
    SetActiveIfSet(toolbar->itemBar, true);
  }
  if (const auto hand = HandControl::Instance()) {
    hand->ClearHand();
    hand->HideHoverBox();
  }
}

Routine SetUpMinigame() {
  const auto hub = UIManagerMobile::Instance();
  if (hub) {
    hub->LoadMinigameUI();
    co_await Until([] { return *UIManagerMobile::minigameUILoaded; });
    SetActiveIfSet(*UIManagerMobile::minigameUIObject, true);
  }
  EmptyBarAndHand();
  if (hub) hub->ShowMinigameUI();
  Minigame::CurrentMinigame()->StartGame();
}

Routine Uncover(Ref<UIManagerMobile> hub, bool fadeIn) {
  if (!fadeIn) co_return hub->CloseLoadingScreen(0);
  hub->FadeOut();
  co_await Seconds(hub->fadeOutDuration + kRest);
  hub->CloseLoadingScreen(0);
  hub->FadeIn(kRest);
  co_await Seconds(hub->fadeInDuration + kRest);
}

Routine RemoveScene(std::string sceneName) {
  co_await Scenes::Unload(sceneName);
  GameManagerMobile::SceneUnloaded->Emit();
}

}  // namespace

void GameManagerMobile::LoadScene(const std::string& sceneName, bool fadeIn, bool fadeOut) {
  if (isLoading) return;
  ClearMenus();
  isLoading = true;
  CameraController::BlockInput(true);
  StartRoutine(WaitForFadeOut(sceneName, fadeIn, fadeOut));
}

Routine GameManagerMobile::WaitForFadeOut(std::string sceneName, bool fadeIn, bool fadeOut) {
  if (const auto hub = UIManagerMobile::Instance()) {
    const bool fades = loadingScreen && fadeOut;
    if (fades) {
      hub->FadeOut();
      co_await Seconds(hub->fadeOutDuration + kFarewellRest);
    }
    // With or without a loading panel, these must not lie over the next scene.
    DropTutorial();
    hub->HideMainSceneUI();
    hub->HideMinigameUI();
    if (loadingScreen) hub->OpenLoadingScreen();
    if (fades) {
      hub->FadeIn(0);
      co_await Seconds(hub->fadeInDuration + kRest);
    }
  }
  co_await WaitSceneLoad(sceneName, fadeIn);
}

Routine GameManagerMobile::WaitSceneLoad(std::string sceneName, bool fadeIn) {
  const auto hub = UIManagerMobile::Instance();
  if (hub) hub->UnloadMinigameUI();
  co_await ReplaceScene(sceneName, hub ? hub->fadeWait : 0);

  CameraController::BlockInput(true);
  const bool isMap = CheckIsMainSceneActive();
  mapNeedsInterface = isMap;
  // The set-up is a routine of its own, so that a fault in it cannot strand the player behind the loading panel.
  if (isMap || Minigame::CurrentMinigame()) co_await StartRoutine(isMap ? SetUpMap() : SetUpMinigame());
  co_await EndOfFrame();

  if (hub && loadingScreen && !reloadIsDue) co_await Uncover(hub, fadeIn);
  FinishLoad();
}

Routine GameManagerMobile::SetUpMap() {
  const auto registry = SceneController::Instance();
  co_await WaitForProfile();
  if (!registry->loaded) registry->LoadData();
  co_await WaitFor("the map's pictures", [] {
    const auto camera = CameraController::Instance();
    return !camera || camera->IsAllLoaded();
  });
  co_await PrepareTaskCards();

  co_await WaitForProfile();
  if (reloadIsDue) co_return;
  registry->LoadMapItems();
  co_await CatchUpWithMapEvents(registry);
  if (!reloadIsDue) mapNeedsInterface = !PlayDueCutscene();
}

void GameManagerMobile::FinishLoad() {
  CameraController::BlockInput(false);
  CameraController::SetPermissionToDefault();
  isLoading = false;
  if (std::exchange(reloadIsDue, false)) {
    tasksLoaded = false;
    return LoadScene(Scenes::ActiveName(), true, false);
  }

  if (const auto hub = UIManagerMobile::Instance(); hub && mapNeedsInterface) hub->ShowMainSceneUI();
}

void GameManagerMobile::LoadSceneAdditive(const std::string& sceneName) {
  StartRoutine(Scenes::AddAndActivate(sceneName));
}
void GameManagerMobile::UnloadScene(const std::string& sceneName) { StartRoutine(RemoveScene(sceneName)); }

bool GameManagerMobile::CheckIsMainSceneActive() const {
  const auto registry = SceneController::Instance();
  return registry && registry->isMainScene && Scenes::ActiveName() == mainScene;
}

void GameManagerMobile::SaveMapEvents() {
  if (!XmlLoader::profile) return;
  std::vector<std::string>& stored = XmlLoader::profile->Map.mapEventsToTrigger;
  stored = *mapEventsToTrigger;
  if (stored.empty()) stored.emplace_back(records::kEmpty);
  XmlSaver::Save();
}

}  // namespace game
