#pragma once

#include "minigames/framework/minigame.h"

namespace game {

/// The controller of a scene whose lock plays the game and finishes it.
class MinigameInputNumbers : public Minigame, public Single<MinigameInputNumbers> {
 private:
  void OnCreate() override;
};

}  // namespace game
