#pragma once

#include "core/edition/desktop_front_end.h"
#include "core/game.h"

namespace game {

class HandControl;

/// Finds the hand and its detector once, for the game managers and the miss-click penalty. It has to come after the
/// hand.
class CursorBehaviour : public Component, public DesktopCursor, public Single<CursorBehaviour> {
 public:
  static inline PerRun<Ref<HandControl>> Control;

 private:
  void OnCreate() override;
};

}  // namespace game
