#pragma once

#include "core/game.h"

namespace game {

/// A puzzle of objects that fall or float.
class GravitySystem : public Component, public Single<GravitySystem> {
 public:
  /// Holds still, or releases, every one of its objects that is named like `obj`.
  void SetObjectGravityLock(bool state, Ref<Object> obj);
};

}  // namespace game
