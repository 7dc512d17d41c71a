// How each kind of step is started.
#include "core/camera/camera_controller.h"
#include "core/localization/localization_manager.h"
#include "core/map/character_movement_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "meta/building/build_system.h"
#include "story/cutscenes/black_screen_object.h"
#include "story/cutscenes/cutscene_player.h"
#include "story/dialogue/dialogue_object.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

using Kind = Cutscene::SequenceType;

/// Before and after a gesture's trigger is set.
constexpr float kGesturePause = 0.5f;

/// A teleport that is given no time of its own ends by itself, a moment after the jump. A step that walks or turns
/// never jumps, and is ended by its time like any other: waiting for the jump would hold the cutscene for good.
bool EndsItself(const CutsceneSequence& step) {
  if (!step.setSequenceDuration || step.Is(Kind::Dialogue)) return true;
  const CutsceneSequence::CutsceneCharacter& act = step.characterSettings;
  return step.Is(Kind::Character) && act.teleport && !act.walkTo && !act.face && step.sequenceDuration <= 0;
}

void StartDialogue(const CutsceneSequence& step) {
  LogInfo("Dialogue sequence");
  DialogueObject::CloseAny();
  const std::shared_ptr<Dialogue>& dialogue = step.dialogueSettings.dialogue;
  if (!dialogue) return CutsceneStep::Report();
  dialogue->Play();
}

}  // namespace

void CutscenePlayer::ExecuteSequence(bool afterSkip) {
  if (!playing) return;
  if (playing->currentSequenceIndex >= playing->LastIndex()) return CutsceneFinished();
  const int index = ++playing->currentSequenceIndex;
  if (playing->cutsceneSkipDataList.at(playing->skipToken).endIndex < index) playing->AdvanceSkipToken();
  const std::shared_ptr<CutsceneSequence> step = currentSequence = playing->sequences[index];
  LogInfo("Playing sequence No {} name {}", index, step->Name());
  StartEvents(*step);

  if (step->Is(Kind::Camera) && !CameraController::Instance()) return NextSequence(false);
  switch (step->sequenceType) {
    case Kind::Camera:
      MoveCamera(*step);
      break;
    case Kind::Dialogue:
      StartDialogue(*step);
      break;
    case Kind::Character:
      Act(*step);
      break;
    case Kind::BlackScreen:
      ShowBlackScreen(*step);
      break;
    case Kind::Building:
      return OfferBuilding(*step, afterSkip);
  }
  // A step that was over at once has started its successor, which has seen to all this.
  if (!playing || playing->currentSequenceIndex != index) return;
  SetFocus(true);
  OfferSkip();
  if (!EndsItself(*step)) LimitDuration(*step);
}

void CutscenePlayer::LimitDuration(const CutsceneSequence& step) {
  waitCoroutine.Stop();
  if (step.sequenceDuration <= 0) return Advance(false);
  Wait(step.sequenceDuration, [this] { Advance(false); });
}

void CutscenePlayer::StartEvents(const CutsceneSequence& step) {
  if (!playing->eventObject) return;
  for (const CutsceneEventObject::CutsceneEvent& event : playing->eventObject->At(step.eventSettings.eventsToTrigger)) {
    eventsCoroutines.push_back({event, event.FireLater(*this)});
  }
}

void CutscenePlayer::MoveCamera(const CutsceneSequence& step) {
  LogInfo("Camera sequence");
  CameraController& camera = *CameraController::Instance();
  const CutsceneSequence::CutsceneCamera& shot = step.cameraSettings;
  const Vec3 from = shot.cameraStartPos != Vec3(0) ? shot.cameraStartPos : camera.Owner().LocalPosition();
  const float fromZoom = shot.cameraStartZoom > 0 ? shot.cameraStartZoom : camera.orthoCamera->size;
  const int token = playing->skipToken;
  const auto move = [&](bool notify) {
    camera.CutsceneMove(from, shot.cameraEndPos, shot.cameraMoveDuration, notify, token);
  };
  const auto zoom = [&](bool notify) {
    camera.CutsceneZoom(fromZoom, shot.cameraEndZoom, shot.cameraZoomDuration, notify, token);
  };

  // The longer one reports. It starts last, since one that takes no time reports at once.
  if (shot.zoomCamera && shot.cameraZoomDuration > shot.cameraMoveDuration) {
    move(false);
    zoom(EndsItself(step));
  } else {
    if (shot.zoomCamera) zoom(false);
    move(EndsItself(step));
  }
}

void CutscenePlayer::Act(const CutsceneSequence& step) {
  LogInfo("Character sequence");
  const SceneController& registry = *SceneController::Instance();
  const CutsceneSequence::CutsceneCharacter& act = step.characterSettings;
  const auto* actor = registry.GetCharacter(act.character);
  if (!actor || !actor->characterObject) return;
  CharacterMovementController& mover = *actor->characterObject;
  const bool notify = EndsItself(step);
  const int token = playing->skipToken;

  const Ref<Object> item = act.holdItem ? registry.GetItem(act.itemToHold) : nullptr;
  act.HoldItem(item);
  if (act.walkTo) {
    const bool run = act.movePace == SceneController::SceneCharacter::MovePace::run;
    return mover.WalkToMarker(registry.GetMarker(act.walkToMarker), act.faceWalkToMarker, notify, token, run);
  }
  if (act.face) return mover.FaceMarker(registry.GetMarker(act.faceMarker), notify, token, act.dontResetMovement);
  if (act.teleport)
    return mover.Teleport(registry.GetMarker(act.teleportMarker), act.faceTeleportMarker, notify, token);
  if (act.playAnimation) {
    animationsCoroutines.push_back(StartRoutine(TriggerCharAnimation(*actor, act.triggerName, !act.dontResetMovement)));
  }
  if (notify && (item || act.playAnimation)) Advance(false);
}

Routine CutscenePlayer::TriggerCharAnimation(SceneController::SceneCharacter actor, std::string trigger,
                                             bool resetMovement) {
  if (!actor.characterAnimator) co_return;
  co_await SceneController::ResetAnimator(actor, resetMovement);
  co_await Seconds(kGesturePause);
  SceneController::Instance()->ResetAnimatorParameters(&actor, false);
  LogInfo("Triggering character animation! {}", trigger);
  actor.characterAnimator->SetTrigger(trigger);
  co_await Seconds(kGesturePause);
  SceneController::Instance()->ResetAnimatorParameters(&actor, false);
}

void CutscenePlayer::ShowBlackScreen(CutsceneSequence& step) {
  LogInfo("BlackScreen sequence");
  blackScreen = Instantiate(playing->blackScreenPrefab, &UIManagerMobile::Instance()->Owner());
  const Ref<BlackScreenObject> screen = blackScreen->Get<BlackScreenObject>();
  screen->cutscene = playing;
  // The step keeps the text in the language last shown, and falls back on it where a language lacks the key.
  CutsceneSequence::CutsceneBlackScreen& words = step.blackScreenSettings;
  if (LocalizationManager::Instance() && !words.textLocalization.empty())
    words.blackScreenText = Localized(words.textLocalization, words.blackScreenText);
  screen->Play(words, {EndsItself(step), playing->skipToken});
}

void CutscenePlayer::OfferBuilding(const CutsceneSequence& step, bool afterSkip) {
  LogInfo("Building sequence");
  WithdrawSkip();
  SetFocus(false);
  BuildSystem::Instance()->CutsceneFocusBuilding(step.buildingSettings.buildingID, afterSkip);
}

}  // namespace game
