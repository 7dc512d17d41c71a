/*
 * Fills, shows and hides the parts of the minigame's interface and answers its buttons. The
 * description below lists the fields and actions; most actions go straight to the hub, while the
 * static methods look up the minigame, the audio or a manager at the moment of the call. Other
 * code reaches the display through its single instance, which OnCreate claims.
 */
#include "minigames/framework/minigame_ui.h"

#include "core/launch/game_manager_mobile.h"
#include "core/profile/game_resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "minigames/framework/minigame.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"

// Registers an action under the hub method's own name. The lambda captures nothing and looks the
// hub up when the action runs, so it does nothing while there is no hub.
#define ON_HUB(Operation)                                                      \
  ACTION_AS(#Operation, [](Self&) {                                            \
    if (UIManagerMobile::Instance()) UIManagerMobile::Instance()->Operation(); \
  })

namespace game {

DESCRIBE(MinigameUI, Component,
         FIELDS(minigamesUIParent, minigameDescriptionText, hintButtonObject, skipButtonObject, pauseButtonObject,
                hintButton, helpButton, skipButton, pauseButton, hintAmountObject, skipAmountObject, hintAmount,
                skipAmount, skipConfirmPanel, notEnoughHintUI, notEnoughSkipUI, achievementsDots, tutorialCanvases,
                slotPrefab, inventoryHolder, InventoryPicture, InventoryPictureFront, InventoryItems,
                InventoryArrowLeft, InventoryArrowRight, InventoryContent, InventoryPictureHO, InventoryHO,
                minigameWonUI, wellDoneUI, winClaimButtonObject, minigameWonClaimBtn, coinsText, rewardItemNameText,
                rewardItemImage, defaultRewardItemSprite, tapToOpenRewardUI, collectRewardText, rewardBoxesList,
                coinsRewardIconObject, energyRewardIconObject, hintRewardIconObject, skipRewardIconObject),
         ACTIONS(ClaimMinigameReward, CloseLTEScreen, PlaySkipSound, SkipMinigame), ON_HUB(OpenHelp),
         ON_HUB(OpenSkipDialogue), ON_HUB(OpenPauseMenu), ON_HUB(OpenHintBuyPanel), ON_HUB(CloseNotEnoughHintPanel),
         ON_HUB(OpenSkipBuyPanel), ON_HUB(CloseNotEnoughSkipPanel), ON_HUB(OpenSkipConfirmPanel),
         ON_HUB(CloseSkipConfirmPanel));

void MinigameUI::OnCreate() {
  // A second copy stops here, before it touches the dots. The one that stays takes over the state
  // the hub already holds, as the dots may have been switched before this display existed.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  if (UIManagerMobile::Instance()) ActivateAchievementDots(UIManagerMobile::Instance()->achievementsDotsActive);
}

// Climbs one level from the text, so the text must stay a direct child of the panel. ShowTutorial
// waits for this panel to close.
Ref<Object> MinigameUI::DescriptionPanel() const { return minigameDescriptionText->Owner().Parent(); }

void MinigameUI::ActivateAchievementDots(bool enable) const {
  for (const Ref<Image>& dot : achievementsDots) {
    if (dot) dot->SetEnabled(enable);
  }
}

// The label serves two purposes: ShowWallet writes the number of hints here, and a running
// recharge writes the time left over it each frame.
void MinigameUI::UpdateHintAmount(const std::string& text) const { hintAmount->text = text; }
void MinigameUI::UpdateSkipAmount(const std::string& text) const { skipAmount->text = text; }

void MinigameUI::ShowWallet() const {
  const Ref<GameResources> wallet = GameResources::Instance();
  if (!wallet) return;
  UpdateHintAmount(std::to_string(wallet->Hint()));
  UpdateSkipAmount(std::to_string(wallet->Skip()));
}

void MinigameUI::ShowButtons(bool shown) const {
  for (const Ref<Object>& button : {pauseButtonObject, hintButtonObject, skipButtonObject})
    SetActiveIfSet(button, shown);
}

// The arrows and the holder are not switched here.
void MinigameUI::ShowItemBar(bool shown) const {
  for (const Ref<Object>& part : {InventoryPicture, InventoryPictureFront, InventoryItems}) SetActiveIfSet(part, shown);
}

void MinigameUI::ShowHiddenObjectBar(bool shown) const {
  for (const Ref<Object>& part : {InventoryPictureHO, InventoryHO}) SetActiveIfSet(part, shown);
}

void MinigameUI::ClaimMinigameReward() {
  if (Minigame::CurrentMinigame()) Minigame::CurrentMinigame()->ClaimMinigameReward();
}

void MinigameUI::CloseLTEScreen() { UIManagerMobile::Instance()->limitedTimeEventManager->CloseRewardScreen(); }

void MinigameUI::PlaySkipSound() {
  if (AudioManagerMobile::Instance()) AudioManagerMobile::Instance()->PlaySkipSound();
}

void MinigameUI::SkipMinigame() { GameManagerMobile::DevSkipMinigame(); }

}  // namespace game
