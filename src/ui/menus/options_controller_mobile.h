#pragma once

#include "core/game.h"

namespace game {

class OptionsControllerMobile : public Component, public Single<OptionsControllerMobile> {
 public:
  /// Applies the profile's volumes.
  void LoadOptionsSettings();
};

}  // namespace game
