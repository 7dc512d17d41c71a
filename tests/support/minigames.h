#pragma once

#include "interaction/hints/hint_list.h"
#include "minigames/framework/minigame.h"
#include "support/player.h"

namespace support {

inline Ref<game::Minigame> TheMinigame() { return game::Minigame::CurrentMinigame(); }

/// The puzzle is solved and the win has begun.
inline bool MinigameWon() { return TheMinigame() && TheMinigame()->initLevelWonDone; }

/// What the hint would point at first.
inline Ref<engine::Object> FirstHinted() { return game::HintList::GetList()->HintObjects.at(0).obj; }

/// Taps the description panel away, if it is up.
inline void Begin(Player& player) {
  if (!TheMinigame()->pause) return;
  player.Step(3);
  player.Tap("Description");
  player.WaitUntil([] { return !TheMinigame()->pause; });
}

/// Taps each in turn and lets `secondsBetween` pass after every tap, so that a move can play out before the next.
inline void TapEach(Player& player, const std::vector<Target>& targets, float secondsBetween) {
  for (const Target& target : targets) {
    player.Tap(target);
    player.Wait(secondsBetween);
  }
}

}  // namespace support
