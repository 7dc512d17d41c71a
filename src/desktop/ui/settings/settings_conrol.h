#pragma once

#include "core/edition/desktop_front_end.h"
#include "core/game.h"

namespace game {

/// The in-game settings: a panel over a dimming layer, with the options, the help and the difficulty behind it, and
/// the way back to the title menu. Every close lets the game run again.
class SettingsConrol : public Component, public HelpPages, public Single<SettingsConrol> {
 public:
  std::string sceneToTurn = "00_00_Main_Menu";
  bool closeByClickingOnBackground = false;
  Ref<Object> dimingLayerImage;
  Ref<Object> settingsPanel, optionsPanel, helpPanel, difficultyPanel;

  /// Opens the panel, or closes it when it is open.
  void OpenSettings();
  void OnBackgroundImageClick();
  void Continue() { CloseSettingsPanel(); }
  void CloseSettingsPanel();
  void Options();
  void Help();
  void Difficutly();
  void MainMenu();
  /// From 1.
  void OpenHelpWithSpecificPage(int pageNumber) override;
  void CloseOptionsPanel();
  void CloseHelpPanel();
  void CloseDifficultyPanel();

 private:
  void OnCreate() override;
  void OnStart() override;

  void OpenPanel(const Ref<Object>& panelToOpen, bool closeAnotherPanel, const Ref<Object>& panelToClose) const;
  void ClosePanel(const Ref<Object>& panelToClose, bool openAnotherPanel, const Ref<Object>& panelToOpen) const;
};

}  // namespace game
