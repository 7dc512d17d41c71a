#pragma once

#include "core/game.h"

namespace game {

/// The title menu's two keys. The confirm key plays, or answers the open dialog; the back key closes the open panel,
/// returns from a sub-panel to the one it came from, or shows and hides the exit question. A key press searches the
/// panels first, then acts on what it found.
class KeyboardInput : public Component {
 public:
  struct PanelsThatOnlyClose {
    Ref<Object> panel;
    /// Closing it unlocks the main-menu buttons.
    bool activatesUI = false;
  };

  struct PanelsThatOpenOtherPanels {
    Ref<Object> currentPanel;
    /// What the back key returns to.
    Ref<Object> panelToOpen;
    /// Returning saves the options.
    bool saveChanges = false;
  };

  Ref<Object> exitGamePanel;
  std::vector<PanelsThatOnlyClose> panelsThatOnlyClose;
  std::vector<PanelsThatOpenOtherPanels> panelsThatOpenOtherPanels;

  // What the last searches found.
  Ref<Object> currentPanelThatOnlyCloses;
  bool activatesUI = false;
  Ref<Object> currentPanelThatOpenAnotherPanel;
  Ref<Object> anotherPanelToOpen;
  bool saveChanges = false;

  /// The first open panel of those that only close.
  void GetActivePanel();
  /// The first open panel of those that lead back to another.
  void GetActivePanelThatOpenAnother();
  int GetNumberOfActivePanels() const;
  void ConfirmActivePanel();
  void CloseActivePanel();
};

}  // namespace game
