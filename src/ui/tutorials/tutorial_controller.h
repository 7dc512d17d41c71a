#pragma once

#include "core/game.h"

namespace game {

/// Plays the steps of one tutorial.
class TutorialController : public Component, public Single<TutorialController> {
 public:
  struct TutorialSequence {
    /// The step waits for a pinch, in the directions named.
    bool isZoomTutorial = false;
    bool zoomIn = false;
    bool zoomOut = false;
  };

  bool isPlaying = false;

  /// Null past the last step.
  const TutorialSequence* GetCurrentSequence() const;
  void NextSequence();
};

}  // namespace game
