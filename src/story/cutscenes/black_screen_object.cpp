/*
 * Runs the black screen as one routine: the text shows only while the background is fully opaque,
 * and both start out transparent. At the end it reports to the cutscene if asked to and still
 * current, then destroys its owner either way.
 */
#include "story/cutscenes/black_screen_object.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(BlackScreenObject, Component, FIELDS(background, text));

void BlackScreenObject::OnCreate() {
  background->SetAlpha(0);
  text->SetAlpha(0);
}

void BlackScreenObject::Play(const CutsceneSequence::CutsceneBlackScreen& settings, CutsceneStep step) {
  text->SetText(settings.blackScreenText);
  StartRoutine(BlackScreen(settings, step));
}

// Settings and step are copies, because the routine runs on after Play has returned.
Routine BlackScreenObject::BlackScreen(CutsceneSequence::CutsceneBlackScreen settings, CutsceneStep step) {
  co_await NextFrame();
  co_await FadeBackground(0, 1, settings.fadeInDuration);
  text->SetAlpha(1);
  co_await CutsceneWait(settings.idleDuration);
  text->SetAlpha(0);
  co_await FadeBackground(1, 0, settings.fadeOutDuration);
  // Unlike a walk or a camera move, it asks neither for the days nor for a running play.
  if (step.notifyCutscene && cutscene && cutscene->skipToken == step.skipToken) CutsceneStep::Report();
  Destroy(&Owner());
}

Routine BlackScreenObject::FadeBackground(float from, float to, float seconds) {
  if (seconds > 0) co_await Over(seconds, [&](float t) { background->SetAlpha(Lerp(from, to, t)); }, kCutscenePace);
  // Sets the exact end value, and is the whole change when the duration is zero.
  background->SetAlpha(to);
}

}  // namespace game
