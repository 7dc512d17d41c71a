#pragma once

#include "core/game.h"

namespace engine {
class Canvas;
}

namespace game {

/// The interface over a running minigame. It is mostly a directory: the minigame, the hub, the items and the hints find
/// its parts here, and show, hide and fill them. It exists from a minigame scene's set-up to the next scene change.
class MinigameUI : public Component, public Single<MinigameUI> {
 public:
  Ref<Object> minigamesUIParent;
  /// Its parent is the description panel.
  Ref<Text> minigameDescriptionText;

  Ref<Object> hintButtonObject, skipButtonObject, pauseButtonObject;
  Ref<Button> hintButton, helpButton, skipButton, pauseButton;
  Ref<Object> hintAmountObject, skipAmountObject;
  Ref<Text> hintAmount, skipAmount;
  Ref<Object> skipConfirmPanel, notEnoughHintUI, notEnoughSkipUI;
  /// Lit while an achievement waits to be claimed.
  std::vector<Ref<Image>> achievementsDots;
  /// The tutorials raise and lower these.
  std::vector<Ref<Canvas>> tutorialCanvases;

  // The inventory
  Ref<Object> slotPrefab;
  Ref<Object> inventoryHolder, InventoryPicture, InventoryPictureFront, InventoryItems;
  Ref<Object> InventoryArrowLeft, InventoryArrowRight;
  /// The parent of the slots.
  Ref<Object> InventoryContent;
  /// The list of a hidden-object scene: its picture, and the parent of its entries.
  Ref<Object> InventoryPictureHO, InventoryHO;

  // The win panel
  Ref<Object> minigameWonUI, wellDoneUI, winClaimButtonObject;
  Ref<Button> minigameWonClaimBtn;
  Ref<Text> coinsText, rewardItemNameText;
  Ref<Image> rewardItemImage;
  std::shared_ptr<Sprite> defaultRewardItemSprite;

  // The star event's reward screen
  Ref<Object> tapToOpenRewardUI;
  Ref<Text> collectRewardText;
  /// One for each threshold.
  std::vector<Ref<Object>> rewardBoxesList;
  Ref<Image> coinsRewardIconObject, energyRewardIconObject, hintRewardIconObject, skipRewardIconObject;

  Ref<Object> DescriptionPanel() const;
  void ActivateAchievementDots(bool enable) const;
  void UpdateHintAmount(const std::string& text) const;
  void UpdateSkipAmount(const std::string& text) const;
  /// Writes the wallet's hints and skips on the buttons.
  void ShowWallet() const;
  /// Hint, skip and pause.
  void ShowButtons(bool shown) const;
  void ShowItemBar(bool shown) const;
  void ShowHiddenObjectBar(bool shown) const;

  // What its buttons call. Most pass the word on to the hub, which a template cannot refer to.
  static void ClaimMinigameReward();
  static void CloseLTEScreen();
  static void PlaySkipSound();
  static void SkipMinigame();

 private:
  void OnCreate() override;
};

}  // namespace game
