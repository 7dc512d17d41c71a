// The panels that open over the map, and the ways into the pause menu.
#include "core/profile/facebook_connection.h"
#include "core/profile/xml_saver.h"
#include "engine/host/machine.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "minigames/framework/minigame.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

Ref<FacebookConnection> ConnectionOrLog() {
  if (!FacebookConnection::Instance()) LogError("FacebookConnection Instance doesn't exist!");
  return FacebookConnection::Instance();
}

// The member pointer picks which offer's amount to show. Without a connection the labels keep the
// text they have.
void ShowReward(const std::vector<Ref<Text>>& labels, int FacebookConnection::* amount) {
  if (!FacebookConnection::Instance()) return;
  for (const Ref<Text>& label : labels) label->text = std::to_string(*FacebookConnection::Instance().*amount);
}

// Sets a flag on the running minigame, and does nothing on the map, where there may be none.
void PauseMinigame(bool paused) {
  if (Minigame::CurrentMinigame()) Minigame::CurrentMinigame()->uiPause = paused;
}

}  // namespace

// The state is a single flag and not a count, so a second panel opened over the first does not run
// the close events again. With the parent inactive, as during a minigame, the map's display is
// left alone.
void UIManagerMobile::MakeRoomForPanel() {
  if (mainSceneUIParent->IsActive() && !mainSceneUIHidden) CloseMainSceneUI();
}

// Needs an active parent, so closing a panel cannot bring back a display that was hidden outright.
void UIManagerMobile::ReturnFromPanel() {
  if (mainSceneUIParent->IsActive() && mainSceneUIHidden) OpenMainSceneUI();
}

void UIManagerMobile::OpenPanel(Menu entry, const Ref<Object>& panel) {
  MakeRoomForPanel();
  GameManagerMobile::PushMenu(entry);
  SetActiveIfSet(panel, true);
}

void UIManagerMobile::ClosePanel(Menu entry, const Ref<Object>& panel) {
  ReturnFromPanel();
  GameManagerMobile::RemoveMenu(entry);
  SetActiveIfSet(panel, false);
}

void UIManagerMobile::OpenToBeContinuedPanel() {
  if (toBeContinuedPanel) OpenPanel(Menu::toBeContinued, toBeContinuedPanel);
}

void UIManagerMobile::CloseToBeContinuedPanel() {
  if (!toBeContinuedPanel) return;
  // The display may be hidden altogether, which ClosePanel would not undo. Once shown it counts as
  // open, so ClosePanel finds nothing to reopen and the open events run once.
  ShowMainSceneUI();
  ClosePanel(Menu::toBeContinued, toBeContinuedPanel);
  if (CutscenePlayer::Instance()) CutscenePlayer::Instance()->running = false;
  XmlSaver::Save();
}

void UIManagerMobile::OpenMoreGamesPanel() {
  if (moreGamesPanel) OpenPanel(Menu::moreGames, moreGamesPanel);
}

void UIManagerMobile::CloseMoreGamesPanel() {
  if (moreGamesPanel) ClosePanel(Menu::moreGames, moreGamesPanel);
}

void UIManagerMobile::OpenShopActionUI() {
  // An open panel is left alone, which avoids a second entry on the stack for the same panel.
  if (!shopActionPanel->IsActive()) OpenPanel(Menu::shopAction, shopActionPanel);
}

void UIManagerMobile::CloseShopActionUI() {
  GameManagerMobile::RemoveMenu(Menu::shopAction);
  shopActionPanel->SetActive(false);
  // Ends with the map's display open even if it was hidden before, where ClosePanel would have
  // left it hidden.
  mainSceneUIParent->IsActive() ? OpenMainSceneUI() : ShowMainSceneUI();
}

void UIManagerMobile::OpenFacebookPanel() {
  ShowReward(facebookLikeRewardTxt, &FacebookConnection::rewardAmountFb);
  OpenPanel(Menu::facebook, facebookLikePanel);
}

void UIManagerMobile::LikeUsOnFb() {
  const Ref<FacebookConnection> connection = ConnectionOrLog();
  if (!connection) return;
  connection->FacebookLike();
  // Closed before the reward panel opens, so the display's events run in pairs: open for this
  // close, then close for the next panel. The reward itself waits for CloseFacebookRewardPanel.
  CloseFacebookPanel();
  SetActiveIfSet(facebookLikeBtn, false);
  SetActiveIfSet(instagramFollowBtn, true);
  OpenFacebookRewardPanel();
}

void UIManagerMobile::CloseFacebookRewardPanel() {
  ClosePanel(Menu::facebookReward, facebookLikeRewardPanel);
  FacebookConnection::Instance()->CheckFbLike();
}

void UIManagerMobile::OpenInstagramPanel() {
  ShowReward(instagramFollowRewardTxt, &FacebookConnection::rewardAmountIg);
  OpenPanel(Menu::instagram, instagramFollowPanel);
}

void UIManagerMobile::FollowUsOnIG() {
  const Ref<FacebookConnection> connection = ConnectionOrLog();
  if (!connection) return;
  connection->Instagram();
  // No further offer follows this one, so its button goes and none takes its place.
  SetActiveIfSet(instagramFollowBtn, false);
  CloseInstagramPanel();
  OpenInstagramRewardPanel();
}

void UIManagerMobile::CloseInstagramRewardPanel() {
  ClosePanel(Menu::instagramReward, instagramFollowRewardPanel);
  FacebookConnection::Instance()->CheckInstagramFollow();
}

void UIManagerMobile::QuitGame() {
  const Ref<GameManagerMobile> manager = GameManagerMobile::Instance();
  // On the map or in the title menu the player is asked before the program ends. From another
  // scene this loads the map instead, without asking.
  if (Scenes::ActiveName() == manager->mainScene || Scenes::ActiveName() == manager->mainMenuScene) {
    GameManagerMobile::PushMenu(Menu::quit);
    return quitPanel->SetActive(true);
  }
  manager->LoadScene(manager->mainScene, true, true);
  // Hidden before the pause menu closes: ClosePauseMenu ends in ReturnFromPanel, which would
  // reopen the map's display if its parent were still active.
  HideMainSceneUI();
  HideMinigameUI();
  ClosePauseMenu();
}

// The quit panel opens without making room, so the map's display needs no reopening here.
void UIManagerMobile::CloseQuitPanel() const {
  GameManagerMobile::RemoveMenu(Menu::quit);
  quitPanel->SetActive(false);
}

void UIManagerMobile::ConfirmQuit() { Machine::Quit(); }

bool UIManagerMobile::IsPauseMenuShown() { return Instance() && Instance()->pauseMenu->Owner().IsActive(); }

void UIManagerMobile::OpenPauseMenu() {
  // An open menu is not opened twice, and neither a tutorial nor a scene load is interrupted.
  if (IsPauseMenuShown() || *TutorialManager::isActive || GameManagerMobile::IsLoadingScene()) return;
  PauseMinigame(true);
  // Done before the menu appears, so that it does not show a panel left open last time.
  ResetPauseMenu();
  OpenPanel(Menu::pause, ObjectOf(pauseMenu));
  if (const Ref<TutorialManager> tutorials = TutorialManager::Instance())
    tutorials->SpawnTutorial(tutorials->pauseMenuTutorialName);
}

// Lets the minigame run on, then closes the inner panel before the menu that holds it.
void UIManagerMobile::ClosePauseMenu() {
  PauseMinigame(false);
  pauseMenu->CloseActivePanel();
  ClosePanel(Menu::pause, ObjectOf(pauseMenu));
}

void UIManagerMobile::ResetPauseMenu() const {
  pauseMenu->CloseAllPanels();
  pauseMenu->ResetShopUI();
}

// If the menu is already open, OpenPauseMenu returns at once and this just turns it to the shop.
// That is how a shop button inside the menu can use the same way in.
void UIManagerMobile::OpenPauseMenuBuyPanel() {
  OpenPauseMenu();
  pauseMenu->ShopActiveState();
}

void UIManagerMobile::OpenCoinsBuyPanel() {
  OpenPauseMenuBuyPanel();
  pauseMenu->OpenShopUICoins();
}

void UIManagerMobile::OpenEnergyBuyPanel() {
  OpenPauseMenuBuyPanel();
  pauseMenu->OpenShopUIEnergy();
}

void UIManagerMobile::OpenSalesBuyPanel() {
  // Makes room even when the pause menu is already open and OpenPauseMenu returns before doing so.
  // Otherwise the second request, inside OpenPanel, finds the display closed and does nothing.
  MakeRoomForPanel();
  OpenPauseMenuBuyPanel();
  pauseMenu->OpenShopUISales();
}

}  // namespace game
