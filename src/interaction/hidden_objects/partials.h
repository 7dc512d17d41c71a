#pragma once

#include "core/game.h"

namespace game {

/// The scene's register of things that are found in pieces.
class Partials : public Component, public Single<Partials> {
 public:
  /// No piece of anything has been found.
  void ResetAll();
};

}  // namespace game
