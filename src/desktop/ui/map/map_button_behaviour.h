#pragma once

#include "core/game.h"

namespace game {

/// Brings a panel that waits behind the view to the front.
class MapButtonBehaviour : public Component {
 public:
  Ref<Object> mapPanel;

  void OpenMapScene();
};

}  // namespace game
