#pragma once

#include "core/game.h"
#include "engine/base/date.h"

namespace game {

/// The energy that tasks cost, and that time brings back.
class EnergySystem : public Component, public Single<EnergySystem> {
 public:
  /// Into the profile in memory.
  void SaveEnergyState();
  void AddEnergyGeneratedOverTime(DateTime lastSave);
};

}  // namespace game
