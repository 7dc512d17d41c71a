/*
 * Switches between the settings, options, help and difficulty panels, which share one dimming
 * layer. OpenPanel and ClosePanel do the switching as a pair: a sub-panel hides the panel it was
 * opened from and brings it back when closed. Help and options lead back to the settings panel,
 * difficulty to the options. Closing the settings panel or leaving for the title menu also sets
 * time running.
 */
#include "desktop/ui/settings/settings_conrol.h"

#include "core/edition/desktop_game.h"
#include "desktop/ui/settings/help_control.h"
#include "desktop/ui/settings/options_control.h"
#include "interaction/hidden_objects/time_manager.h"

namespace game {
namespace {

// Counts the parents too: a panel that is active under a hidden parent is not shown.
bool IsShown(const Ref<Object>& panel) { return panel->IsActiveInHierarchy(); }

void ResumeGame() {
  Time::SetScale(1);
  if (TimeManager::Instance()) TimeManager::ResumeGame();
}

}  // namespace

DESCRIBE(SettingsConrol, Component,
         FIELDS(sceneToTurn, closeByClickingOnBackground, dimingLayerImage, settingsPanel, optionsPanel, helpPanel,
                difficultyPanel),
         ACTIONS(OpenSettings, OnBackgroundImageClick, Continue, CloseSettingsPanel, Options, Help, Difficutly,
                 MainMenu, OpenHelpWithSpecificPage, CloseOptionsPanel, CloseHelpPanel, CloseDifficultyPanel));

void SettingsConrol::OnCreate() {
  // A second copy must stop here, or it would take over the help role before it is destroyed.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  HelpPages::TakeRole();
}

void SettingsConrol::OnStart() {
  Owner().SetLocalPosition(Vec3(0));
  settingsPanel->SetActive(false);
  dimingLayerImage->SetActive(false);
}

void SettingsConrol::OpenSettings() {
  // The dimming layer and the panel come first among the children.
  const bool open = IsShown(Owner().Child(0));
  Owner().Child(0)->SetActive(!open);
  Owner().Child(1)->SetActive(!open);
}

void SettingsConrol::OnBackgroundImageClick() {
  if (closeByClickingOnBackground) CloseSettingsPanel();
}

void SettingsConrol::CloseSettingsPanel() {
  // Stands before the check, so time runs again even when the panel is already hidden.
  ResumeGame();
  if (!IsShown(settingsPanel)) return;
  settingsPanel->SetActive(false);
  dimingLayerImage->SetActive(false);
}

void SettingsConrol::Options() {
  OpenPanel(optionsPanel, true, settingsPanel);
  // Refreshes the widgets at each call, which drops slider positions that were never stored.
  if (OptionsControl::Instance()) OptionsControl::Instance()->SetOptionValues();
}

void SettingsConrol::Help() { OpenPanel(helpPanel, true, settingsPanel); }

void SettingsConrol::OpenHelpWithSpecificPage(int pageNumber) {
  // Does nothing if the help is already open; the page is still changed below.
  Help();
  Get<HelpControl>()->OpenHelpPage(pageNumber);
}

void SettingsConrol::Difficutly() { OpenPanel(difficultyPanel, true, optionsPanel); }

void SettingsConrol::MainMenu() {
  // The fade of the scene change runs on scaled time.
  ResumeGame();
  if (const auto manager = DesktopGame::Current()) manager->LoadScene(sceneToTurn, "");
  CloseSettingsPanel();
}

void SettingsConrol::CloseOptionsPanel() { ClosePanel(optionsPanel, true, settingsPanel); }
void SettingsConrol::CloseHelpPanel() { ClosePanel(helpPanel, true, settingsPanel); }
void SettingsConrol::CloseDifficultyPanel() { ClosePanel(difficultyPanel, true, optionsPanel); }

void SettingsConrol::OpenPanel(const Ref<Object>& panelToOpen, bool closeAnotherPanel,
                               const Ref<Object>& panelToClose) const {
  // A panel already in view is left alone, and so is the one it would have replaced.
  if (IsShown(panelToOpen)) return;
  panelToOpen->SetActive(true);
  dimingLayerImage->SetActive(true);
  if (closeAnotherPanel && IsShown(panelToClose)) panelToClose->SetActive(false);
}

void SettingsConrol::ClosePanel(const Ref<Object>& panelToClose, bool openAnotherPanel,
                                const Ref<Object>& panelToOpen) const {
  if (!IsShown(panelToClose)) return;
  panelToClose->SetActive(false);
  // Turned off for the case where no panel follows. When another one opens, the lines below turn
  // it on again, so the layer ends up lit behind it.
  dimingLayerImage->SetActive(false);
  if (!openAnotherPanel) return;
  panelToOpen->SetActive(true);
  dimingLayerImage->SetActive(true);
}

}  // namespace game
