#pragma once

#include "minigames/framework/minigame.h"
#include "support/player.h"

namespace support {

inline Ref<game::Minigame> TheMinigame() { return game::Minigame::CurrentMinigame(); }

/// The puzzle is solved and the win has begun.
inline bool MinigameWon() { return TheMinigame() && TheMinigame()->initLevelWonDone; }

/// Taps the description panel away, if it is up.
inline void Begin(Player& player) {
  if (!TheMinigame()->pause) return;
  player.Step(3);
  player.Tap("Description");
  player.WaitUntil([] { return !TheMinigame()->pause; });
}

}  // namespace support
