#pragma once

#include "core/game.h"

namespace game {

/// The base of every minigame's controller.
class Minigame : public Component {
 public:
  /// The scene's main minigame; none in other scenes.
  static Ref<Minigame> CurrentMinigame() { return *current; }
  static void SetCurrentMinigame(Ref<Minigame> minigame) { current = minigame; }

  bool isSkipped = false;
  /// The win has begun.
  bool initLevelWonDone = false;

  /// Once the scene is set up and the interface is there.
  void StartGame();
  bool Finished() const;
  void SetFinished(bool done);
  void InitLevelWon();

 private:
  static inline PerRun<Ref<Minigame>> current;
};

}  // namespace game
