/*
 * Runs the title menu, from its log-in button to the start of play. A new game passes through the
 * difficulty panel, preceded by a question if a game is in progress. Opening a panel pushes an
 * entry onto the menus of GameManagerMobile, and closing it removes that entry. Both
 * SelectDifficulty and StartNewGame lead to Play, which hands over to GameManagerMobile, and they
 * need a loaded profile.
 */
#include "ui/menus/main_menu_mobile.h"

#include "core/profile/facebook_connection.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/media/video_clip.h"
#include "meta/days/days_controller.h"
#include "meta/energy/energy_system.h"
#include "story/audio/audio_manager_mobile.h"
#include "story/video/video_subtitles.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/options_controller_mobile.h"
#include "ui/menus/pause_menu_mobile.h"

namespace game {
namespace {

using Menu = GameManagerMobile::Menu;

constexpr float kMusicFadeSeconds = 0.5f;

bool GameIsInProgress() { return XmlLoader::profile->DaysSys.CutsceneFinished; }

void Close(Menu entry, const Ref<Object>& panel) {
  // ShowNewGameDialogue pushes no entry when its panel is missing, so there is none to remove.
  if (!panel) return;
  panel->SetActive(false);
  GameManagerMobile::RemoveMenu(entry);
}

}  // namespace

DESCRIBE(MainMenuMobile, Component,
         FIELDS(introVideo, introVideoSubtitles, facebookLoginButton, mobileButtonsObject, standaloneButtonsObject,
                newGamePanel, chooseDifficultyPanel),
         ACTIONS(Play, FacebookLogin, ShowNewGameDialogue, CloseNewGameDialogue, ShowChooseDifficultyPanel,
                 CloseChooseDifficultyPanel, SelectDifficulty, StartNewGame));

void MainMenuMobile::OnCreate() {
  // A second copy leaves before it connects to the log-in signal.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  FacebookConnection::loggedIn->Connect(this, [this] { SetActiveIfSet(facebookLoginButton, false); });
}

void MainMenuMobile::OnStart() {
  if (AchievementManagerMobile::Instance()) AchievementManagerMobile::Instance()->LoadAchievements();
  mobileButtonsObject ? mobileButtonsObject->SetActive(true) : SetActiveIfSet(standaloneButtonsObject, false);
  if (Social::Get().IsLoggedIn()) SetActiveIfSet(facebookLoginButton, false);
  if (EnergySystem::Instance()) EnergySystem::Instance()->ResetEnergyUI();
}

void MainMenuMobile::Play() {
  if (AudioManagerMobile::Instance()) AudioManagerMobile::Instance()->FadeOutAll(kMusicFadeSeconds);
  GameManagerMobile::Instance()->PlayVideo();
}

void MainMenuMobile::FacebookLogin() { FacebookConnection::Instance()->FacebookLogin(); }

void MainMenuMobile::ShowNewGameDialogue() const {
  if (!newGamePanel || !GameIsInProgress()) return ShowChooseDifficultyPanel();
  GameManagerMobile::PushMenu(Menu::newGame);
  newGamePanel->SetActive(true);
}

void MainMenuMobile::ShowChooseDifficultyPanel() const {
  GameManagerMobile::PushMenu(Menu::chooseDifficulty);
  chooseDifficultyPanel->SetActive(true);
}

void MainMenuMobile::CloseNewGameDialogue() const { Close(Menu::newGame, newGamePanel); }
void MainMenuMobile::CloseChooseDifficultyPanel() const { Close(Menu::chooseDifficulty, chooseDifficultyPanel); }

void MainMenuMobile::SelectDifficulty(int index) const {
  // A profile whose first cutscene is unfinished is used as it is; otherwise StartNewGame makes a
  // new save first.
  GameIsInProgress() ? StartNewGame() : Play();
  CloseChooseDifficultyPanel();
  // Written after StartNewGame, whose CreateLocalSave would otherwise come between this choice and
  // the save below.
  XmlLoader::profile->StandaloneDifficulty = index;
  XmlSaver::Save();
}

void MainMenuMobile::StartNewGame() {
  // The new save comes first because the calls after it load their data again;
  // LoadOptionsSettings, for one, reads its volumes from the profile.
  XmlLoader::Instance()->CreateLocalSave();
  UIManagerMobile::Instance()->pauseMenu->optionsController->LoadOptionsSettings();
  UIManagerMobile::Instance()->LoadListPools();
  if (AchievementManagerMobile::Instance()) AchievementManagerMobile::Instance()->ReloadData();
  GameResources::Instance()->LoadData();
  // The flag and the DaysController belong to the previous game, so both are cleared before Play.
  GameManagerMobile::tasksLoaded = false;
  Destroy(ObjectOf(DaysController::Instance()));
  Play();
}

}  // namespace game
