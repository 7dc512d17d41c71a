#include "story/cutscenes/cutscene_step.h"

#include "meta/days/days_controller.h"
#include "story/cutscenes/cutscene_player.h"

namespace game {

bool CutsceneStep::IsAwaited() const {
  return notifyCutscene && DaysController::Instance() && CutscenePlayer::IsRunning() &&
         CutscenePlayer::Instance()->HasSkipToken(skipToken);
}

void CutsceneStep::Finish() const {
  if (IsAwaited()) Report();
}

void CutsceneStep::Report() {
  LogInfo("Triggering Next Sequence");
  CutscenePlayer::Instance()->NextSequence(false);
}

}  // namespace game
