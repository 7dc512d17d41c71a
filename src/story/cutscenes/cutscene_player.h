#pragma once

#include "core/game.h"

namespace game {

class CutscenePlayer : public Component, public Single<CutscenePlayer> {
 public:
  /// From a cutscene's start until the map's display returns.
  bool running = false;

  /// False too when there is no player.
  static bool IsRunning() { return Instance() && Instance()->running; }

  /// Whether a cutscene is being played and still carries that skip token.
  bool HasSkipToken(int skipToken) const;
  void NextSequence(bool afterSkip);
};

}  // namespace game
