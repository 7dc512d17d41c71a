#pragma once

#include "core/game.h"

namespace game {

class OptionsControllerMobile;

class PauseMenuMobile : public Component {
 public:
  Ref<Object> adRewardPanel;
  Ref<OptionsControllerMobile> optionsController;

  /// Whether one of its panels is open.
  bool HasActivePanel() const;
  /// Lets the open panel close, then closes the menu.
  void Continue();
};

}  // namespace game
