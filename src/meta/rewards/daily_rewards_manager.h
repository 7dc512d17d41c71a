#pragma once

#include "core/game.h"

namespace game {

class DailyRewardsManager : public Component, public Single<DailyRewardsManager> {
 public:
  /// A minigame has been opened in this run.
  bool playedLevel = false;
};

}  // namespace game
