#pragma once

#include "story/cutscenes/cutscene_event_object.h"

namespace game {

class Cutscene;
class CutsceneSequence;

/// Plays a cutscene on the map, step by step, and hands over to the days controller when it ends.
class CutscenePlayer : public Component, public Single<CutscenePlayer> {
 public:
  /// Set before a play; cleared once its end has been saved.
  std::shared_ptr<Cutscene> cutsceneToPlay;
  /// The step last started. Set before a play, it is where the play starts.
  std::shared_ptr<CutsceneSequence> currentSequence;
  /// From a cutscene's start until the map's display returns.
  bool running = false;
  /// The end of a play has been saved.
  bool cutsceneFinished = false;
  /// The play is a replay, which does not move the story on.
  bool buttonPlay = false;

  /// False too when there is no player.
  static bool IsRunning() { return Instance() && Instance()->running; }

  /// The first cutscene and the last of a day get no skip button.
  void PlayCutscene(bool isFirstCutscene, bool isDayFinish);
  /// Replays `cutsceneToPlay`, breaking off whatever is being played.
  void Play();

  /// Whether a cutscene is being played and still carries that skip token.
  bool HasSkipToken(int skipToken) const;
  /// The running step is done. This and the next three do nothing once the last step is over.
  void NextSequence(bool afterSkip);
  /// To the end of the current part.
  void Skip();
  /// Past the running dialogue, and those directly after it.
  void SkipDialogue();
  void CutsceneFinished();

  /// Puts every character back on its start marker.
  static void ResetCharacters();

 private:
  struct PendingEvent {
    CutsceneEventObject::CutsceneEvent event;
    RoutineHandle routine;
  };

  void OnCreate() override;

  void Advance(bool afterSkip);
  void Wait(float duration, std::function<void()> then);
  Routine WaitDelay(float duration, std::function<void()> then);
  void OfferSkip();
  Routine SkipButtonWait(float duration);
  void WithdrawSkip();
  /// Ends the waits, the black screen and the gestures. Gives the events that were still to fire.
  std::vector<PendingEvent> BreakOffStep();
  Routine WaitForSave(std::shared_ptr<Cutscene> cutscene);
  void HandOver(const std::shared_ptr<Cutscene>& cutscene) const;
  static void SetFocus(bool open);

  // The steps: cutscene_player_steps.cpp
  void ExecuteSequence(bool afterSkip);
  void StartEvents(const CutsceneSequence& step);
  void MoveCamera(const CutsceneSequence& step);
  void Act(const CutsceneSequence& step);
  void ShowBlackScreen(CutsceneSequence& step);
  void OfferBuilding(const CutsceneSequence& step, bool afterSkip);
  void LimitDuration(const CutsceneSequence& step);
  static Routine TriggerCharAnimation(SceneController::SceneCharacter actor, std::string trigger, bool resetMovement);

  /// The cutscene, for as long as it has steps to run.
  std::shared_ptr<Cutscene> playing;
  Ref<Object> blackScreen;
  RoutineHandle waitCoroutine;
  RoutineHandle skipButtonCoroutine;
  std::vector<PendingEvent> eventsCoroutines;
  std::vector<RoutineHandle> animationsCoroutines;
};

}  // namespace game
