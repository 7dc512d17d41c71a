#pragma once

#include "core/game.h"

namespace game {

class OptionsControllerMobile;
class TqUiPanel;

/// The pause menu, which is also the home of the shop. It shows its main buttons or one of five panels. The hub opens
/// and closes it.
class PauseMenuMobile : public Component, public Single<PauseMenuMobile> {
 public:
  struct ShopPanelEvents {
    EventList eventToInvoke;
  };

  Ref<Object> pauseMenuButtons;
  Ref<Button> continueButton, helpButton, achievementButton, optionsButton, collectibleButton;
  /// Shown only in a minigame, from which it leads back to the map.
  Ref<Button> quit;
  Ref<TqUiPanel> achievementPanel, helpPanel, shopPanel, collectiblePanel;
  Ref<OptionsControllerMobile> optionsController;

  /// These choose the shop's pages.
  ShopPanelEvents shopUIResetEvents, shopUIOpenCoinsPanel, shopUIOpenEnergyPanel, shopUIOpenHintPanel,
      shopUIOpenSkipPanel, shopUIOpenSalesPanel;
  std::vector<Ref<ScrollView>> shopUIScrollRectList;

  Ref<Object> adRewardPanel;
  Ref<Text> adRewardAmountTxt;
  Ref<Button> adRewardClaimBtn;

  /// The energy system writes these.
  Ref<Image> energyImage;
  Ref<Text> energyText, energyRemainingTimeText;

  bool HasActivePanel() const { return static_cast<bool>(activePanel); }
  /// Lets the open panel close, then closes the menu.
  void Continue() { StartRoutine(CloseAfterPanel()); }
  void MenuButtonsState(bool state) const { pauseMenuButtons->SetActive(state); }

  void AchievementActiveState();
  void HelpActiveState();
  void OptionsActiveState();
  void ShopActiveState() { Open(shopPanel); }
  void CollectibleActiveState() { Open(collectiblePanel); }
  /// Leaves the main buttons as they are.
  void ChangeActivePanel(Ref<TqUiPanel> panel) { StartRoutine(SwitchTo(panel)); }
  /// Back to the main buttons.
  void CloseActivePanel();
  /// At once, and even while the menu is hidden.
  void CloseAllPanels();

  void ResetShopUI() const;
  void ResetShopScrollViews() const;
  void OpenShopUICoins() const { OpenShopPage(shopUIOpenCoinsPanel); }
  void OpenShopUIEnergy() const { OpenShopPage(shopUIOpenEnergyPanel); }
  void OpenShopUIHint() const { OpenShopPage(shopUIOpenHintPanel); }
  void OpenShopUISkip() const { OpenShopPage(shopUIOpenSkipPanel); }
  void OpenShopUISales() const { OpenShopPage(shopUIOpenSalesPanel); }

  /// The claim button runs `buttonAction` and closes the panel.
  void OpenAdRewardPanel(const std::string& rewardAmount, std::function<void()> buttonAction);
  void CloseAdRewardPanel() const { SetActiveIfSet(adRewardPanel, false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Open(Ref<TqUiPanel> panel);
  void OpenShopPage(const ShopPanelEvents& page) const;
  /// Starts closing the open panel, and says for how long that plays.
  std::optional<float> BeginClosing() const;
  Routine SwitchTo(Ref<TqUiPanel> panel);
  Routine SwitchToOptions();
  Routine CloseAfterPanel();

  Ref<TqUiPanel> activePanel;
};

}  // namespace game
