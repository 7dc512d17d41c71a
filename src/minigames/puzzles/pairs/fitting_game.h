#pragma once

#include "minigames/puzzles/pairs/desktop_minigame.h"

namespace game {

/// The scene's own logic uses the pieces up; this leaves the scene once none is left.
class FittingGame : public DesktopMinigame {
 public:
  static inline PerRun<bool> finished;

  /// The scene calls it after each change of its pieces.
  void CheckIfFinished(Ref<Object> item);
  void OnExitClicked() const { Leave(); }
  void Help() const;

 private:
  void OnCreate() override;
};

}  // namespace game
