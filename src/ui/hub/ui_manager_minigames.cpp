// The hub's hold on the minigames' display.
#include "core/camera/camera_controller.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "interaction/inventory/toolbar_control.h"
#include "minigames/framework/minigame.h"
#include "minigames/framework/minigame_ui.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/template_choice.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

/// Of a slot's children.
constexpr int kSelectionMark = 2;

// Looked up afresh at each use, and none while no display exists, so callers test it before they
// reach through it.
Ref<MinigameUI> Display() { return MinigameUI::Instance(); }

// The buttons are named by member pointer, so a caller can list them before knowing whether a
// display exists. Without a display, or where a button is unset, that entry is passed over.
void SetInteractable(std::initializer_list<Ref<Button> MinigameUI::*> buttons, bool on) {
  for (const auto button : buttons) {
    if (Display() && *Display().*button) (*Display().*button)->interactable = on;
  }
}

void Show(std::initializer_list<Ref<Object> MinigameUI::*> parts, bool shown) {
  for (const auto part : parts) {
    if (Display()) SetActiveIfSet(*Display().*part, shown);
  }
}

// Help is switched as a whole object, but the hint button keeps its object active and loses just
// its button component and its picture. Bringing the hint back therefore means enabling both of
// those, which the same call does with `help` false.
void OfferHelpInsteadOfHint(bool help) {
  if (!Display()) return;
  SetActiveIfSet(Display()->helpButton, help);
  Display()->hintButton->SetEnabled(!help);
  if (const Ref<Image> picture = Display()->hintButton->Get<Image>()) picture->SetEnabled(!help);
}

// Unlike the hub's OpenPanel, this leaves the map's display alone and does not block the camera.
// OpenSkipDialogue and OpenNotEnoughHintPanel block it themselves before they come here.
void OpenMinigamePanel(GameManagerMobile::Menu entry, Ref<Object> MinigameUI::* panel) {
  if (!Display()) return;
  GameManagerMobile::PushMenu(entry);
  Show({panel}, true);
}

void CloseMinigamePanel(GameManagerMobile::Menu entry, Ref<Object> MinigameUI::* panel) {
  if (!Display()) return;
  GameManagerMobile::RemoveMenu(entry);
  Show({panel}, false);
  // Releases the block set before the panel opened. Without it the camera would stay deaf to input
  // after the panel is gone.
  CameraController::BlockInput(false);
}

// Empties the bar but keeps the bar itself, so it can be filled again.
void DestroyChildren(Ref<Object> MinigameUI::* bar) {
  if (Display() && *Display().*bar) std::ranges::for_each((*Display().*bar)->Children(), Destroy);
}

}  // namespace

// A minigame without its display is better than a scene change that never ends, so a failure, or a hub that names
// no display, counts as loaded.
void UIManagerMobile::LoadMinigameUI() {
  // Captures the hub because the loaded template is placed under its minigameUISpawn.
  const auto create = [this](Ref<Object> display) { MinigameUILoaded(display); };
  // A true result leaves both shared values to MinigameUILoaded; otherwise they are settled here,
  // so that the flag goes up either way.
  if (WithTemplate(*this, minigameUIPrefab, minigameUIReference, create)) return;
  minigameUIObject = nullptr;
  minigameUILoaded = true;
}

// `display` is the template, and the shared object is the copy made from it. The flag is raised
// last, so whoever sees it set finds the object already settled, be it a copy or none.
void UIManagerMobile::MinigameUILoaded(Ref<Object> display) const {
  if (!display) LogError("FATAL ERROR: MinigameUI Failed to Load");
  minigameUIObject = display ? Instantiate(display, minigameUISpawn) : nullptr;
  minigameUILoaded = true;
}

void UIManagerMobile::UnloadMinigameUI() {
  // The exchange empties the shared reference in the same step, so later code cannot reach the
  // destroyed display through it.
  Destroy(std::exchange(*minigameUIObject, nullptr));
  minigameUILoaded = false;
}

void UIManagerMobile::ShowMinigameUI() {
  Show({&MinigameUI::minigamesUIParent}, true);
  Show({&MinigameUI::skipConfirmPanel}, false);
  if (Display()) Display()->ShowButtons(true);
}

// The check at the top also covers ResetMinigameUI, which uses the display without asking; call
// that one only when a display exists.
void UIManagerMobile::HideMinigameUI() const {
  if (!Display()) return;
  Show({&MinigameUI::minigamesUIParent, &MinigameUI::skipConfirmPanel}, false);
  Display()->ShowButtons(false);
  ResetMinigameUI();
}

void UIManagerMobile::ResetMinigameUI() const {
  CameraController::BlockInput(false);
  HideHelpButton();
  // HideHelpButton has just enabled the button and its picture, which shows nothing if the object
  // itself was switched off, so the object is activated as well.
  SetActiveIfSet(Display()->hintButton, true);
  // Switched off directly and not through CloseLowEnergyPanel, so neither the stack of open menus
  // nor the map's display changes.
  SetActiveIfSet(lowOnEnergyPanel, false);
  Show({&MinigameUI::minigameWonUI, &MinigameUI::tapToOpenRewardUI}, false);
  if (const Ref<ToolbarControl> toolbar = ToolbarControl::Instance()) {
    toolbar->ClearInventory();
    SetActiveIfSet(toolbar->itemBar, false);
  }
}

// Clears what the end of a minigame leaves on screen. In contrast to ResetMinigameUI it keeps the
// inventory and the hint button as they are. Without a display even the achievement popup is left
// alone.
void UIManagerMobile::ResetMinigameFinishPanels() const {
  if (!Display()) return;
  if (AchievementManagerMobile::Instance())
    SetActiveIfSet(AchievementManagerMobile::Instance()->achievementPopup, false);
  CameraController::BlockInput(false);
  Show({&MinigameUI::minigameWonUI, &MinigameUI::wellDoneUI, &MinigameUI::tapToOpenRewardUI}, false);
  HideTimeChallenge();
}

// Help is switched along with the hint because it can be standing in the hint's place at that
// moment.
void UIManagerMobile::EnableHintAndSkip(bool en) {
  SetInteractable({&MinigameUI::hintButton, &MinigameUI::skipButton, &MinigameUI::helpButton}, en);
}

void UIManagerMobile::EnableHint(bool value) {
  LogError("HINT {}", value ? "True" : "False");
  SetInteractable({&MinigameUI::hintButton, &MinigameUI::helpButton}, value);
}

void UIManagerMobile::EnableSkip(bool value) {
  LogError("SKIP {}", value ? "True" : "False");
  SetInteractable({&MinigameUI::skipButton}, value);
}

void UIManagerMobile::EnablePauseBtn(bool value) { SetInteractable({&MinigameUI::pauseButton}, value); }
void UIManagerMobile::ShowHelpButton() { OfferHelpInsteadOfHint(true); }
void UIManagerMobile::HideHelpButton() { OfferHelpInsteadOfHint(false); }

void UIManagerMobile::OpenHelp() {
  if (Minigame::CurrentMinigame()) Minigame::CurrentMinigame()->ShowHelp();
}

void UIManagerMobile::OpenSkipDialogue() {
  const Ref<TutorialController> tutorial = TutorialController::Instance();
  // A playing tutorial takes the press for itself. So does one that is present but not playing
  // when there is no display, since no skip panel could open then.
  if (tutorial && (tutorial->isPlaying || !Display())) return tutorial->NextSequence();
  if (!Display()) return;
  // Blocked once for both outcomes; the close method of whichever panel opens releases it.
  CameraController::BlockInput(true);
  GameManagerMobile::CanSkip() ? OpenSkipConfirmPanel() : OpenNotEnoughSkipPanel();
}

void UIManagerMobile::OpenSkipConfirmPanel() { OpenMinigamePanel(Menu::skipConfirm, &MinigameUI::skipConfirmPanel); }
void UIManagerMobile::CloseSkipConfirmPanel() { CloseMinigamePanel(Menu::skipConfirm, &MinigameUI::skipConfirmPanel); }
void UIManagerMobile::OpenNotEnoughSkipPanel() { OpenMinigamePanel(Menu::notEnoughSkip, &MinigameUI::notEnoughSkipUI); }
void UIManagerMobile::CloseNotEnoughSkipPanel() {
  CloseMinigamePanel(Menu::notEnoughSkip, &MinigameUI::notEnoughSkipUI);
}
void UIManagerMobile::CloseNotEnoughHintPanel() {
  CloseMinigamePanel(Menu::notEnoughHint, &MinigameUI::notEnoughHintUI);
}

void UIManagerMobile::OpenNotEnoughHintPanel() {
  // Blocked only if the panel can open. Without a display the close method returns early, and
  // nothing there would lift the block.
  if (Display()) CameraController::BlockInput(true);
  OpenMinigamePanel(Menu::notEnoughHint, &MinigameUI::notEnoughHintUI);
}

// The small panel is closed first, which takes its entry off the stack and frees the camera before
// the pause menu adds its own entry.
void UIManagerMobile::OpenSkipBuyPanel() {
  CloseNotEnoughSkipPanel();
  OpenPauseMenuBuyPanel();
  pauseMenu->OpenShopUISkip();
}

void UIManagerMobile::OpenHintBuyPanel() {
  CloseNotEnoughHintPanel();
  OpenPauseMenuBuyPanel();
  pauseMenu->OpenShopUIHint();
}

void UIManagerMobile::SetUI(bool visible) {
  if (!Display()) return;
  if (!visible) return SetNone();
  // The letters may stand anywhere in the scene's name: "HO_Attic" gets the hidden-object bar
  // through SetInventoryHO, while "Map" contains neither pair and goes to SetInventory.
  ContainsText(Scenes::ActiveName(), "HO") || ContainsText(Scenes::ActiveName(), "MG") ? SetInventoryHO()
                                                                                       : SetInventory();
}

// Hides and empties the item bar before the hidden-object bar appears, so the two are not shown
// together. Like SetInventory and SetNone, it relies on SetUI having checked the display.
void UIManagerMobile::SetInventoryHO() {
  Show({&MinigameUI::InventoryArrowLeft, &MinigameUI::InventoryArrowRight}, false);
  Display()->ShowItemBar(false);
  DestroyInventoryItems();
  Display()->ShowHiddenObjectBar(true);
}

// Puts away the hidden-object bar and leaves the item bar as it is. That lets SetNone hide the
// item bar first and then use this for the other half.
void UIManagerMobile::SetInventory() {
  Display()->ShowHiddenObjectBar(false);
  DestroyInventoryHOItems();
}

void UIManagerMobile::SetNone() {
  Display()->ShowItemBar(false);
  DestroyInventoryItems();
  SetInventory();
}

void UIManagerMobile::DeselectAll() {
  if (!ToolbarControl::Instance()) return;
  for (const Ref<Object>& slot : ToolbarControl::Instance()->inventoryContent->Children()) {
    // The mark is the third child, at index 2. A slot with two children has just indices 0 and 1,
    // so it has no mark and is skipped.
    if (slot->ChildCount() > kSelectionMark) slot->Child(kSelectionMark)->SetActive(false);
  }
}

void UIManagerMobile::ToggleInventory(bool activate) { Show({&MinigameUI::inventoryHolder}, activate); }
void UIManagerMobile::DestroyInventoryItems() { DestroyChildren(&MinigameUI::InventoryContent); }
void UIManagerMobile::DestroyInventoryHOItems() { DestroyChildren(&MinigameUI::InventoryHO); }

}  // namespace game
