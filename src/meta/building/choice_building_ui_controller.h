#pragma once

#include "core/game.h"

namespace game {

/// The panel in which the player chooses one of a building slot's three looks.
class ChoiceBuildingUIController : public Component {
 public:
  /// Shown while the player holds a building to change it.
  Ref<Object> buildingLoadingImg;
};

}  // namespace game
