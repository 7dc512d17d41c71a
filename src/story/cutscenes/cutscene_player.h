#pragma once

#include "core/game.h"

namespace game {

class CutscenePlayer : public Component, public Single<CutscenePlayer> {
 public:
  /// From a cutscene's start until the map's display returns.
  bool running = false;

  /// False too when there is no player.
  static bool IsRunning() { return Instance() && Instance()->running; }
};

}  // namespace game
