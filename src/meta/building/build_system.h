#pragma once

#include "core/game.h"

namespace game {

/// The map's building slots, and the panel in which the player chooses what stands on one.
class BuildSystem : public Component, public Single<BuildSystem> {
 public:
  /// Offers the choice for a slot. The cutscene goes on when the player confirms.
  void CutsceneFocusBuilding(int id, bool skip);
};

}  // namespace game
