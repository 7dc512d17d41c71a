#pragma once

#include "engine/scene/routine.h"

namespace game {

/// Cutscenes and dialogues count their time at the end of each frame, until it has been exceeded.
inline constexpr engine::Pace kCutscenePace{.endOfFrame = true, .inclusive = true};
inline engine::Routine CutsceneWait(float seconds) {
  return engine::Over(seconds, [](float) {}, kCutscenePace);
}

/// What a move of a character or of the camera remembers of the cutscene that started it.
struct CutsceneStep {
  bool notifyCutscene = false;
  int skipToken = 0;

  /// False once the cutscene has been skipped or replaced, and always in the desktop edition.
  bool IsAwaited() const;
  /// Lets the cutscene go on, if it still waits for this step.
  void Finish() const;
  /// The same without asking, for a step that has asked already.
  static void Report();
};

}  // namespace game
