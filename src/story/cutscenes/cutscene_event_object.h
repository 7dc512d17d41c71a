#pragma once

#include "core/game.h"

namespace game {

/// Events that cutscenes and won minigames call for by the name of this object.
class CutsceneEventObject : public Component {
 public:
  /// Each after its own delay.
  void InvokeAll();
};

}  // namespace game
