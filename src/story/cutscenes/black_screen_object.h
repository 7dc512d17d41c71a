#pragma once

#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_sequence.h"
#include "story/cutscenes/cutscene_step.h"

namespace game {

/// Fades to black, shows a line of text, fades back, and destroys its object.
class BlackScreenObject : public Component {
 public:
  /// The play that showed it; it goes on only while that play is still in the same part.
  std::shared_ptr<Cutscene> cutscene;
  Ref<Image> background;
  Ref<Text> text;

  void Play(const CutsceneSequence::CutsceneBlackScreen& settings, CutsceneStep step);

 private:
  void OnCreate() override;
  Routine BlackScreen(CutsceneSequence::CutsceneBlackScreen settings, CutsceneStep step);
  Routine FadeBackground(float from, float to, float seconds);
};

}  // namespace game
