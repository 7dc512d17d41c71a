#pragma once

#include "core/game.h"

namespace game {

/// The title menu.
class MainMenuMobile : public Component, public Single<MainMenuMobile> {
 public:
  void CloseNewGameDialogue();
  void CloseChooseDifficultyPanel();
};

}  // namespace game
