/*
 * Turns the confirm and back keys into actions on whichever title panel is open. Two searches
 * store the open panel of each list in fields, and ConfirmActivePanel and CloseActivePanel act on
 * those fields, so both searches have to run before either of them. Confirming invokes the click
 * handlers of the menu's own buttons, so key and mouse take the same path. Closing follows the
 * list entry, which says what to reopen and whether to save.
 */
#include "desktop/ui/title/keyboard_input.h"

#include "desktop/progress/menu_options.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text_input.h"

namespace game {

DESCRIBE_RECORD(KeyboardInput::PanelsThatOnlyClose, FIELDS(panel, activatesUI));
DESCRIBE_RECORD(KeyboardInput::PanelsThatOpenOtherPanels, FIELDS(currentPanel, panelToOpen, saveChanges));
DESCRIBE(KeyboardInput, Component, FIELDS(exitGamePanel, panelsThatOnlyClose, panelsThatOpenOtherPanels),
         ACTIONS(GetActivePanel, GetActivePanelThatOpenAnother, ConfirmActivePanel, CloseActivePanel));

namespace {

// The dialogs that the confirm key answers, by the names of their objects.
const std::string kNameEntry = "ProfileCreationPanel";
const std::string kDeleteQuestion = "DeleteProfile_Popup";
const std::string kMessage = "LockedContentPopup";

// An unset reference counts as closed, so a list entry may be left empty.
bool IsOpen(const Ref<Object>& panel) { return panel && panel->IsActiveInHierarchy(); }

// The comparison is exact: renaming a dialog object in the scene without changing the constants
// above stops the confirm key from answering it.
bool IsNamed(const Ref<Object>& panel, const std::string& name) { return panel && panel->Name() == name; }

/// As if the player had clicked it.
void Press(const Ref<Button>& button) {
  if (button) button->onClick.Invoke();
}

}  // namespace

void KeyboardInput::GetActivePanel() {
  // Cleared first, so that a panel closed since the last search is not acted on again.
  currentPanelThatOnlyCloses = nullptr;
  activatesUI = false;
  // If several are open, the earliest in the list wins, so the list's order is its priority.
  const auto open = std::ranges::find_if(panelsThatOnlyClose, [](const auto& entry) { return IsOpen(entry.panel); });
  if (open == panelsThatOnlyClose.end()) return;
  currentPanelThatOnlyCloses = open->panel;
  activatesUI = open->activatesUI;
}

void KeyboardInput::GetActivePanelThatOpenAnother() {
  saveChanges = false;
  currentPanelThatOpenAnotherPanel = anotherPanelToOpen = nullptr;
  const auto open =
      std::ranges::find_if(panelsThatOpenOtherPanels, [](const auto& entry) { return IsOpen(entry.currentPanel); });
  if (open == panelsThatOpenOtherPanels.end()) return;
  currentPanelThatOpenAnotherPanel = open->currentPanel;
  anotherPanelToOpen = open->panelToOpen;
  saveChanges = open->saveChanges;
}

// Covers the two lists only; the exit panel adds to the count only if it is also listed in one of
// them.
int KeyboardInput::GetNumberOfActivePanels() const {
  return static_cast<int>(
      std::ranges::count_if(panelsThatOnlyClose, [](auto& e) { return IsOpen(e.panel); }) +
      std::ranges::count_if(panelsThatOpenOtherPanels, [](auto& e) { return IsOpen(e.currentPanel); }));
}

void KeyboardInput::ConfirmActivePanel() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu) return;
  // The play button answers only while no listed panel is open; otherwise the key that confirms a
  // dialog would start the game as well.
  if (menu->playGameButton && menu->playGameButton->interactable && GetNumberOfActivePanels() == 0)
    Press(menu->playGameButton);
  if (IsNamed(currentPanelThatOpenAnotherPanel, kNameEntry)) {
    Press(menu->confirmeCreationButton);
    // Enter has taken the focus from the name; a refused name can be mended at once.
    if (const auto field = currentPanelThatOpenAnotherPanel->GetInChildren<TextInput>()) field->Focus();
  }
  if (IsNamed(currentPanelThatOnlyCloses, kDeleteQuestion)) Press(menu->confirmDeleteProfile);
  if (IsNamed(currentPanelThatOnlyCloses, kMessage)) Press(menu->OkConfirmationButton);
  if (IsOpen(exitGamePanel)) Press(menu->confirmeExitProgramButton);
}

void KeyboardInput::CloseActivePanel() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu) return;
  // A panel that only closes goes first, so one press leaves a panel of the other list open
  // beneath it.
  if (currentPanelThatOnlyCloses) {
    menu->CloseSubPanel(currentPanelThatOnlyCloses);
    menu->ActivateAndDeactivateUI(activatesUI);
    return;
  }
  if (!currentPanelThatOpenAnotherPanel) {
    // With nothing found to close, the back key works as a switch: one press shows the exit
    // question, the next hides it.
    if (exitGamePanel) exitGamePanel->SetActive(!exitGamePanel->IsActive());
    return;
  }
  // The name entry may not be left while there are no profiles, since the menu would then have
  // none to play. An unset profile list counts as empty.
  const bool mustStay = IsNamed(currentPanelThatOpenAnotherPanel, kNameEntry) &&
                        (!menu->allProfiles || menu->allProfiles->ChildCount() == 0);
  if (!mustStay) {
    currentPanelThatOpenAnotherPanel->SetActive(false);
    SetActiveIfSet(anotherPanelToOpen, true);
  }
  if (saveChanges) {
    if (const auto options = MenuOptions::Instance()) options->SaveMenuOptions();
  }
}

}  // namespace game
