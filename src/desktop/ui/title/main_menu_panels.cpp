// Opening and closing the title menu's panels, and turning the pages of those that have pages.
#include "desktop/progress/menu_options.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "story/audio/audio_manager.h"

namespace game {
namespace {

// Shows and hides the title menu's panels and locks the title's own buttons when one opens. Every
// OpenPanel goes through TogglePanel, which sets that lock; ClosePanelOnly lifts it, while
// ClosePanel and CloseSubPanel leave it in place for going back to another panel. Paging runs on
// the Pages constants, which name the fields of one paged panel by member pointer, so
// ShowFirstPage and TurnPage serve all five.
const std::string kMusicPanel = "MusicPanel";

void Hide(const Ref<Object>& panel) { SetActiveIfSet(panel, false); }

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

/// The button of `level` among the children 1 to 3 of `parent`, or none.
Ref<Object> LevelButton(const Ref<Object>& parent, const std::string& level) {
  // The order matches the buttons under the parent, whose child 0 is skipped: "advanced" has index
  // 1, so it is child 2. An unknown level yields no button, even if a child 4 exists.
  static const std::string kLevels[] = {"casual", "advanced", "expert"};
  const auto found = std::ranges::find(kLevels, level);
  const int child = static_cast<int>(found - std::begin(kLevels)) + 1;
  if (!parent || found == std::end(kLevels) || child >= parent->ChildCount()) return nullptr;
  return parent->Child(child);
}

}  // namespace

// The last two are both labels, current page first and page count second; swapped, each would show
// the other's number.
const MainMenu_UI::Pages MainMenu_UI::kHelp{&MainMenu_UI::HelpPageContent, &MainMenu_UI::currentHelpPage,
                                            &MainMenu_UI::currentHelpPageNumberLabel,
                                            &MainMenu_UI::maxHelpPageNumberLabel};
const MainMenu_UI::Pages MainMenu_UI::kAchievements{
    &MainMenu_UI::achievementContent, &MainMenu_UI::currentAchivementPage,
    &MainMenu_UI::currentAchivementPageNumberLabel, &MainMenu_UI::maxAchivementPageNumberLabel};
const MainMenu_UI::Pages MainMenu_UI::kWallpapers{&MainMenu_UI::wallpaperContent, &MainMenu_UI::currentWallpaperPage,
                                                  &MainMenu_UI::currentWallpaperPageNumberLabel,
                                                  &MainMenu_UI::maxWallpaperPageNumberLabel};
const MainMenu_UI::Pages MainMenu_UI::kConceptArt{&MainMenu_UI::conceptArtContent, &MainMenu_UI::currentConceptArtPage,
                                                  &MainMenu_UI::currentConceptArtPageNumberLabel,
                                                  &MainMenu_UI::maxConceptArtPageNumberLabel};
const MainMenu_UI::Pages MainMenu_UI::kCutscenes{
    &MainMenu_UI::cutscensContent, &MainMenu_UI::currentCutscenesPageNumber,
    &MainMenu_UI::currentCutscenesPageNumberLabel, &MainMenu_UI::maxCutscenesPageNumberLabel};

void MainMenu_UI::ActivateAndDeactivateUI(bool state) {
  // Locking is unconditional, but Play is unlocked only when a profile exists.
  if (!state || HasProfiles()) SetInteractable(playGameButton, state);
  for (const Ref<Button>& button : {moreInfoButton, extrasButton, profileButton, exitGameButton})
    SetInteractable(button, state);
}

// Returns true only when it has just shown the panel. Hiding one here does not unlock the title's
// buttons.
bool MainMenu_UI::TogglePanel(const Ref<Object>& panel) {
  if (!panel) return false;
  if (panel->IsActive()) {
    panel->SetActive(false);
    return false;
  }
  ActivateAndDeactivateUI(false);
  panel->SetActive(true);
  return true;
}

void MainMenu_UI::OpenPanel(Ref<Object> panel) { TogglePanel(panel); }

void MainMenu_UI::OpenPanel(Ref<Object> panel, bool turnOffOtherPanels, Ref<Object> panelToTurnOff) {
  if (turnOffOtherPanels) Hide(panelToTurnOff);
  TogglePanel(panel);
}

void MainMenu_UI::OpenPanel(Ref<Object> panel, bool turnOffOtherPanels, Ref<Object> panelToTurnOff,
                            Ref<TextInput> throwFocusOnInputField) {
  if (turnOffOtherPanels) Hide(panelToTurnOff);
  // Focus moves only if this call showed the panel; if it hid it instead, the focus stays where it
  // was.
  if (TogglePanel(panel) && throwFocusOnInputField) throwFocusOnInputField->Focus();
}

void MainMenu_UI::OpenPanel(Ref<Object> panel, bool turnOffOtherPanels, Ref<Object> panelToTurnOff,
                            Ref<Object> parentOfSelectableUI) {
  if (turnOffOtherPanels) Hide(panelToTurnOff);
  TogglePanel(panel);
  // Runs whichever way the panel was toggled; an unknown level or a missing parent selects
  // nothing.
  if (const Ref<Object> button = LevelButton(parentOfSelectableUI, currentDificulty)) Pointer::Select(button);
}

// The flag decides whether panelToClose is hidden. panelToOpen is flipped either way, so it
// appears only if it was hidden before, as the OpenPanel call that led here left it.
void MainMenu_UI::ClosePanel(Ref<Object> panelToClose, bool turnOnOtherPanel, Ref<Object> panelToOpen) {
  if (turnOnOtherPanel) Hide(panelToClose);
  if (panelToOpen) panelToOpen->SetActive(!panelToOpen->IsActive());
}

void MainMenu_UI::ClosePanelAndSave(Ref<Object> panelToClose, bool turnOnOtherPanel, Ref<Object> panelToOpen) {
  ClosePanel(panelToClose, turnOnOtherPanel, panelToOpen);
  if (const auto options = MenuOptions::Instance()) options->SaveMenuOptions();
}

void MainMenu_UI::ClosePanelOnly(Ref<Object> panel) {
  ActivateAndDeactivateUI(true);
  Hide(panel);
}

void MainMenu_UI::CloseSubPanel(Ref<Object> panel) {
  Hide(panel);
  if (!panel || panel->Name() != kMusicPanel) return;
  // Unlike the stop button, leaving the panel keeps its bar as it stood.
  const auto audio = AudioManager::Instance();
  if (!audio) return;
  // The panel's own track stops before the background music starts, so the two do not play over
  // each other.
  if (audio->extrasMusicAudioSource) audio->extrasMusicAudioSource->Stop();
  if (audio->backgroundMusicAudioSource) audio->PlayBackgroundMusic();
}

// Leaves the counter and the current page's label alone; TurnPage writes those.
void MainMenu_UI::ShowFirstPage(const Pages& pages) {
  const Ref<Object>& content = this->*pages.content;
  if (!content || content->ChildCount() == 0) return;
  for (const Ref<Object>& page : content->Children()) page->SetActive(false);
  content->Child(0)->SetActive(true);
  if (const Ref<Text>& count = this->*pages.countLabel) count->text = std::to_string(content->ChildCount());
}

void MainMenu_UI::TurnPage(const Pages& pages, int step) {
  const Ref<Object>& content = this->*pages.content;
  if (!content || content->ChildCount() == 0) return;
  int& counter = this->*pages.counter;
  // The counter starts at 1 and is the menu's own field, so it lasts between calls. With 5 pages
  // and the counter at 5, a step of 1 gives 6, which is held at 5, and child 4 is shown.
  counter = Clamp(counter + step, 1, content->ChildCount());
  if (const Ref<Text>& current = this->*pages.currentLabel) current->text = std::to_string(counter);
  for (const Ref<Object>& page : content->Children()) page->SetActive(false);
  content->Child(counter - 1)->SetActive(true);
}

void MainMenu_UI::SwapPages_HelpPanel(int step) { TurnPage(kHelp, step); }
void MainMenu_UI::SwapPages_AchivementPanel(int step) { TurnPage(kAchievements, step); }
void MainMenu_UI::SwapPages_WallpaperPanel(int step) { TurnPage(kWallpapers, step); }
void MainMenu_UI::SwapPages_ConceptArtPanel(int step) { TurnPage(kConceptArt, step); }
void MainMenu_UI::SwapPage_CutscenesPanel(int step) { TurnPage(kCutscenes, step); }

}  // namespace game
