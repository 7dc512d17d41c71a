#pragma once

#include "story/cutscenes/cutscene_sequence.h"
#include "story/cutscenes/cutscene_step.h"

namespace game {

/// Fades to black, shows a line of text, fades back, and destroys its object.
class BlackScreenObject : public Component {
 public:
  Ref<Image> background;
  Ref<Text> text;

  void Play(const CutsceneSequence::CutsceneBlackScreen& settings, CutsceneStep step);

 private:
  void OnCreate() override;
  Routine BlackScreen(CutsceneSequence::CutsceneBlackScreen settings, CutsceneStep step);
  Routine FadeBackground(float from, float to, float seconds);
};

}  // namespace game
