/*
 * Keeps the mobile game's lasting state in step with the profile, the scenes and the device.
 * OnCreate claims the one instance and connects to the scene and profile signals; OnStart then
 * notes the starting scene, picks a quality level and starts the routine that looks after the star
 * event. When another profile is chosen, ReloadSave refreshes what was read from the old one and
 * has the scene loaded again, at once or after the load in progress.
 */
#include "core/launch/game_manager_mobile.h"

#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/host/machine.h"
#include "engine/scene/scenes.h"
#include "meta/building/tq_objects_upgrade_system.h"
#include "meta/days/task_analytics.h"
#include "meta/energy/energy_system.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "minigames/framework/minigame.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/options_controller_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {

DESCRIBE_ENUM(GameManagerMobile::StandaloneDifficulty, Casual, Advanced, Hard);
DESCRIBE_RECORD(GameManagerMobile::StandaloneDifficultySettings,
                FIELDS(hintRechargeTime, skipRechargeTime, difficulty));
DESCRIBE(GameManagerMobile, Component, FIELDS(loadingScreen, mainMenuScene, mainScene, standaloneDifficulties),
         ACTIONS(LoadSceneAdditive, UnloadScene, PlayVideo, StartTutorial, DevSkipMinigame, ChangeQualitySettings));

namespace {

struct QualityBand {
  int leastMegabytes;
  int level;
  int band;
};
// The search takes the first band that fits, so the thresholds must fall from row to row. 4000 MB
// misses 5000 but reaches 3800, which gives level 3 and band 2; 1500 MB falls through to the last
// row. INT_MIN fits any amount, so the search cannot come back empty.
constexpr QualityBand kQualityBands[] = {{5000, 3, 3}, {3800, 3, 2}, {1501, 2, 1}, {INT_MIN, 0, 0}};

void ChooseQuality() {
  const int memory = Machine::MemoryMegabytes();
  const QualityBand& chosen =
      *std::ranges::find_if(kQualityBands, [&](const QualityBand& band) { return memory >= band.leastMegabytes; });
  Machine::SetQuality(chosen.level);
  GameManagerMobile::currentQuality = chosen.band;
}

void TakeMapEventsFromProfile() {
  if (XmlLoader::profile) GameManagerMobile::mapEventsToTrigger = XmlLoader::profile->Map.mapEventsToTrigger;
}

/// There is a new star event on any day of the month but the one on which the last ended.
void StartStarEventIfDue() {
  const auto hub = UIManagerMobile::Instance();
  if (!XmlLoader::profile || !hub || !hub->limitedTimeEventManager) return;
  // GetSaveData asks in every frame, so a running event has to be left alone here.
  if (hub->limitedTimeEventManager->IsEventActive()) return;
  const DateTime lastEnd = DateTime::ParseOrEarliest(XmlLoader::profile->EventInfo.EndTime);
  if (DateTime::Now().Day() != lastEnd.Day()) hub->limitedTimeEventManager->StartEvent();
}

void ReloadInterface() {
  if (const auto hub = UIManagerMobile::Instance()) {
    if (hub->pauseMenu && hub->pauseMenu->optionsController) hub->pauseMenu->optionsController->LoadOptionsSettings();
    hub->LoadListPools();
  }
  if (const auto achievements = AchievementManagerMobile::Instance()) achievements->ReloadData();
}

}  // namespace

void GameManagerMobile::OnCreate() {
  // A second copy must leave before the lines below, or it would clear the menus of the manager
  // that is already running and connect to the signals as well.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  menues->clear();
  Owner().KeepAcrossLoads();
  Machine::KeepAwake(true);
  Scenes::ActiveChanged().Connect(this, &GameManagerMobile::OnSceneWasSwitched);
  XmlLoader::profileReplaced->Connect(this, TakeMapEventsFromProfile);
  XmlLoader::cloudCopyChosen->Connect(this, &GameManagerMobile::ReloadSave);
}

void GameManagerMobile::OnStart() {
  menu = Scenes::ActiveName();
  StartRoutine(GetSaveData());
  ChooseQuality();
}

Routine GameManagerMobile::GetSaveData() {
  // Covers a profile that was in place before OnCreate connected to profileReplaced; later ones
  // arrive through that signal.
  TakeMapEventsFromProfile();
  while (true) {
    co_await NextFrame();
    StartStarEventIfDue();
  }
}

void GameManagerMobile::OnSceneWasSwitched(const std::string& current, const std::string& next) {
  if (next == *menu) activeHoInfo->clear();
  // Leaving the starting scene hides the inventory just as entering it does. Between two other
  // scenes it shows, unless the next one has "DLG" in its name.
  const bool showsInventory = current != *menu && next != *menu && !ContainsText(next, "DLG");
  if (const auto hub = UIManagerMobile::Instance()) hub->SetUI(showsInventory);
}

void GameManagerMobile::OnAppPause(bool paused) {
  const Ref<EnergySystem> energy = EnergySystem::Instance();
  if (paused) {
    // While the save dialogue is open, the energy notes its state in the profile that was being played.
    if (energy) energy->SaveEnergyState();
    pauseTime = DateTime::Now();
  } else if (energy && XmlLoader::profile && *pauseTime) {
    energy->AddEnergyGeneratedOverTime(**pauseTime);
  }
}

void GameManagerMobile::OnQuit() { XmlSaver::SaveBeforeQuit(); }

void GameManagerMobile::ReloadSave() {
  // Before the first scene, as when the game goes straight to one, there is none to load again.
  const bool reloadsScene = !Scenes::ActiveName().empty() && Scenes::ActiveName() != mainMenuScene;
  if (const auto hub = UIManagerMobile::Instance(); hub && loadingScreen && reloadsScene) hub->OpenLoadingScreen();
  XmlSaver::Save();
  ReloadInterface();
  if (const auto wallet = GameResources::Instance()) wallet->LoadData();
  // Makes the next map set-up build the task cards from the new profile instead of merely updating
  // the old ones.
  tasksLoaded = false;
  if (isLoading) {
    // LoadScene ignores requests while a load runs, so the reload is only noted here. FinishLoad
    // picks the note up and loads the active scene again.
    reloadIsDue = true;
  } else if (reloadsScene) {
    LoadScene(Scenes::ActiveName(), true, false);
  }
}

void GameManagerMobile::PlayVideo() {
  if (XmlLoader::profile->VideoWatched) {
    LoadScene(mainScene, true, true);
  } else if (const auto hub = UIManagerMobile::Instance()) {
    hub->PlayVideo();
  }
}

void GameManagerMobile::Destroy(Ref<Object> obj) { engine::Destroy(obj); }

void GameManagerMobile::StartTutorial(const std::string& tutorialName) {
  if (const auto tutorials = TutorialManager::Instance()) tutorials->SpawnTutorial(tutorialName);
}

// Not a mere question: with no hint left, or no wallet to ask, it opens a panel, so ask only when
// the player wants a hint.
bool GameManagerMobile::CanPlayHint() {
  if (const auto wallet = GameResources::Instance(); wallet && wallet->Hint() > 0) return true;
  if (const auto hub = UIManagerMobile::Instance()) hub->OpenNotEnoughHintPanel();
  return false;
}

bool GameManagerMobile::CanSkip() { return GameResources::Instance() && GameResources::Instance()->Skip() > 0; }

void GameManagerMobile::DevSkipMinigame() {
  const Ref<Minigame> minigame = Minigame::CurrentMinigame();
  // Without the check of isSkipped, a second press would cost another skip for the same minigame.
  if (!minigame || minigame->isSkipped) return;
  LogEarlyTaskEvent("select_skip_");
  GameResources::Instance()->AddSkips(-1);
  if (const auto renovation = TqObjectsUpgradeSystem::Instance()) renovation->SaveBuildingChoices();
  minigame->isSkipped = true;
  minigame->SetFinished(true);
  minigame->InitLevelWon();
}

void GameManagerMobile::ChangeQualitySettings(int index) { Machine::SetQuality(index); }

void GameManagerMobile::IncreaseQualitySettings() {
  LogInfo("Quality Increased!");
  isQualityIncreased = true;
  // The step is taken from startingQuality, not from the level in force, so repeated calls do not
  // climb: from 1, each call asks for 2. At the highest level nothing is set, though
  // isQualityIncreased is true all the same.
  if (std::max(*startingQuality, *currentQuality) < Machine::kHighestQuality) Machine::SetQuality(*startingQuality + 1);
}

void GameManagerMobile::ResetQualitySettings() {
  LogInfo("Quality Reset!");
  isQualityIncreased = false;
  Machine::SetQuality(*startingQuality);
}

void GameManagerMobile::OnLowMemory() {
  LogInfo("OnLowMemory - Quality Reset!");
  currentQuality = *startingQuality;
  isQualityIncreased = false;
}

}  // namespace game
