#pragma once

#include "core/game.h"

namespace game {

/// The timed star event.
class LimitedTimeEventManager : public Component {
 public:
  /// It is running, and there is still a reward to win.
  bool IsEventActive() const;
  void StartEvent();
};

}  // namespace game
