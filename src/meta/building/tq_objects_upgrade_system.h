#pragma once

#include "core/game.h"

namespace game {

/// The minigame in which the player chooses how a place is renovated.
class TqObjectsUpgradeSystem : public Component, public Single<TqObjectsUpgradeSystem> {
 public:
  void SaveBuildingChoices();
};

}  // namespace game
