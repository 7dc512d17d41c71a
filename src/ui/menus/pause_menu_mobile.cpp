/*
 * Runs the pause menu, which shows one side panel at a time and records it in `activePanel`. To
 * change panels, a routine closes the current one, waits for as long as its closing takes, then
 * opens and records the next. Enabling the menu pauses the game and blocks camera input; disabling
 * it hides the panels and undoes both. The shop's pages are switched by events set on the
 * component.
 */
#include "ui/menus/pause_menu_mobile.h"

#include "core/camera/camera_controller.h"
#include "engine/services/analytics.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "minigames/framework/minigame.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/options_controller_mobile.h"
#include "ui/widgets/tq_ui_panel.h"

namespace game {
namespace {

constexpr float kPauseAfterPanel = 0.25f;

}  // namespace

DESCRIBE_RECORD(PauseMenuMobile::ShopPanelEvents, FIELDS(eventToInvoke));
DESCRIBE(PauseMenuMobile, Component,
         FIELDS(pauseMenuButtons, continueButton, helpButton, achievementButton, optionsButton, collectibleButton, quit,
                achievementPanel, helpPanel, shopPanel, collectiblePanel, optionsController, shopUIResetEvents,
                shopUIOpenCoinsPanel, shopUIOpenEnergyPanel, shopUIOpenHintPanel, shopUIOpenSkipPanel,
                shopUIOpenSalesPanel, shopUIScrollRectList, adRewardPanel, adRewardAmountTxt, adRewardClaimBtn,
                energyImage, energyText, energyRemainingTimeText),
         ACTIONS(Continue, MenuButtonsState, AchievementActiveState, HelpActiveState, OptionsActiveState,
                 ShopActiveState, CollectibleActiveState, ChangeActivePanel, CloseActivePanel, CloseAllPanels,
                 ResetShopUI, ResetShopScrollViews, OpenShopUICoins, OpenShopUIEnergy, OpenShopUIHint, OpenShopUISkip,
                 OpenShopUISales, CloseAdRewardPanel));

void PauseMenuMobile::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  continueButton->onClick.AddListener(this, [this] { Continue(); });
  achievementButton->onClick.AddListener(this, [this] { AchievementActiveState(); });
  helpButton->onClick.AddListener(this, [this] { HelpActiveState(); });
  optionsButton->onClick.AddListener(this, [this] { OptionsActiveState(); });
}

void PauseMenuMobile::OnEnable() {
  GameManagerMobile::gameState = GameManagerMobile::GameState::Paused;
  CameraController::BlockInput(true);
}

void PauseMenuMobile::OnDisable() {
  CloseAllPanels();
  GameManagerMobile::gameState = GameManagerMobile::GameState::Playing;
  CameraController::BlockInput(false);
}

void PauseMenuMobile::AchievementActiveState() {
  if (activePanel == achievementPanel) return;
  Open(achievementPanel);
  UIManagerMobile::Instance()->ActivateAchievementDots(false);
}

void PauseMenuMobile::HelpActiveState() {
  // Open makes the same test, but here it also keeps a press on the open panel from being logged
  // again.
  if (activePanel == helpPanel) return;
  Analytics::Get().LogEvent("pause_help");
  Open(helpPanel);
}

// Does not use Open, because the options must be opened through their controller, which also
// refreshes the log-in button.
void PauseMenuMobile::OptionsActiveState() {
  if (activePanel == optionsController->optionsPanel) return;
  MenuButtonsState(false);
  StartRoutine(SwitchToOptions());
}

void PauseMenuMobile::Open(Ref<TqUiPanel> panel) {
  // A missing panel is ignored before the menu's buttons are touched.
  if (!panel || activePanel == panel) return;
  MenuButtonsState(false);
  ChangeActivePanel(panel);
}

// Gives no value when nothing is open, so callers skip the wait altogether. It leaves
// `activePanel` set, and callers replace or clear it.
std::optional<float> PauseMenuMobile::BeginClosing() const {
  if (!activePanel) return std::nullopt;
  activePanel->ClosePanel();
  return activePanel->CloseSeconds();
}

Routine PauseMenuMobile::SwitchTo(Ref<TqUiPanel> panel) {
  if (activePanel) ResetShopUI();
  if (const std::optional<float> seconds = BeginClosing()) co_await RealSeconds(*seconds);
  panel->OpenPanel();
  // Until this point `activePanel` still names the panel that was closing.
  activePanel = panel;
}

Routine PauseMenuMobile::SwitchToOptions() {
  if (const std::optional<float> seconds = BeginClosing()) co_await Seconds(*seconds);
  optionsController->OpenOptions();
  activePanel = optionsController->optionsPanel;
}

Routine PauseMenuMobile::CloseAfterPanel() {
  // A panel that closes in 0.5 seconds makes this wait 0.75. With none open, the menu closes at
  // once.
  if (const std::optional<float> seconds = BeginClosing()) co_await Seconds(*seconds + kPauseAfterPanel);
  UIManagerMobile::Instance()->ClosePauseMenu();
}

void PauseMenuMobile::CloseActivePanel() {
  BeginClosing();
  ResetShopUI();
  if (AchievementManagerMobile::Instance()) AchievementManagerMobile::Instance()->UnloadTaskInstances();
  // Cleared only now, since BeginClosing needs it to find the panel.
  activePanel = nullptr;
}

// Hides panels without waiting for a closing time, as OnDisable needs. Any of the panels may be
// unset, but the options controller may not.
void PauseMenuMobile::CloseAllPanels() {
  for (const Ref<TqUiPanel>& panel :
       {achievementPanel, shopPanel, helpPanel, optionsController->optionsPanel, collectiblePanel}) {
    if (panel && panel->Owner().IsActive()) panel->Hide();
  }
  MenuButtonsState(true);
  activePanel = nullptr;
}

void PauseMenuMobile::ResetShopUI() const {
  OpenShopPage(shopUIResetEvents);
  // The quit button is shown only while there is a current minigame.
  SetActiveIfSet(quit, static_cast<bool>(Minigame::CurrentMinigame()));
  MenuButtonsState(true);
}

void PauseMenuMobile::ResetShopScrollViews() const {
  for (const Ref<ScrollView>& view : shopUIScrollRectList) {
    if (view) view->SetNormalizedPosition({0, 1});
  }
}

// ResetShopUI comes through here too, so leaving a panel also returns the shop's lists to their
// starting positions.
void PauseMenuMobile::OpenShopPage(const ShopPanelEvents& page) const {
  page.eventToInvoke.Invoke();
  ResetShopScrollViews();
}

void PauseMenuMobile::OpenAdRewardPanel(const std::string& rewardAmount, std::function<void()> buttonAction) {
  if (!adRewardPanel || !adRewardAmountTxt || !adRewardClaimBtn) return LogError("Ad Reward UI elements missing!");
  adRewardAmountTxt->text = rewardAmount;
  // Without this, claiming a reward would also run the actions of earlier ones.
  adRewardClaimBtn->onClick.RemoveAllListeners();
  adRewardClaimBtn->onClick.AddListener(this, std::move(buttonAction));
  adRewardClaimBtn->onClick.AddListener(this, [this] { CloseAdRewardPanel(); });
  adRewardPanel->SetActive(true);
}

}  // namespace game
