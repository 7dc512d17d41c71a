#pragma once

#include "core/game.h"

namespace game {

/// The minigame interface's hint button: a trail flies from it to whatever is useful next.
class HintSystemMobile : public Component, public Single<HintSystemMobile> {
 public:
  /// A hint is running.
  static inline PerRun<bool> locked;
  /// The scene allows no hint just now.
  bool lockByScene = false;

  /// The player's press.
  void HintBtn();
  void Hint();
  /// Looks only at the scene's HintList.
  void SceneHint();

  void LockHint();
  void UnlockHint();
  void BlockHint(bool block) { lockByScene = block; }
  /// Ends the hint that is running.
  void ResetHintTrail();
};

}  // namespace game
