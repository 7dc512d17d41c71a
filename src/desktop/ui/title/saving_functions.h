#pragma once

#include "core/game.h"

namespace game {

/// The title menu's handlers of the options.
class SavingFunctions : public Component, public Single<SavingFunctions> {
 public:
  /// Its first four children carry the music, interface, extras music and voice sources.
  Ref<Object> audioManager;
};

}  // namespace game
