#pragma once

#include "core/game.h"

namespace game {

class AchievementManagerMobile : public Component, public Single<AchievementManagerMobile> {
 public:
  /// Rebuilds the list from the profile.
  void ReloadData();
};

}  // namespace game
