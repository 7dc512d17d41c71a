#pragma once

#include "core/game.h"

namespace game {

/// Plays the steps of one tutorial.
class TutorialController : public Component, public Single<TutorialController> {
 public:
  bool isPlaying = false;

  void NextSequence();
};

}  // namespace game
