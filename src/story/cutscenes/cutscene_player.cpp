#include "story/cutscenes/cutscene_player.h"

#include "core/camera/camera_controller.h"
#include "core/map/character_movement_controller.h"
#include "core/map/tq_map_object.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "meta/days/days_controller.h"
#include "meta/days/task_analytics.h"
#include "story/cutscenes/cutscene_sequence.h"
#include "story/dialogue/dialogue_object.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

constexpr float kZoomBackTime = 1;
/// The characters come to rest before they are saved.
constexpr float kSettleTime = 2;

void NoteSkip() {
  if (const auto days = DaysController::Instance()) days->isSkipped = true;
}

void StopCamera() {
  if (const auto camera = CameraController::Instance()) camera->StopCutsceneMoves();
}

void StoreChanges(Cutscene& cutscene, SceneController& registry) {
  for (const Ref<CharacterMovementController>& character : std::exchange(cutscene.actingCharacters, {})) {
    if (!character) continue;
    character->SaveCharacter();
    registry.ResetAnimatorParameters(registry.GetCharacter(character), false);
  }
  registry.savingObjectsList.clear();
  if (!cutscene.eventObject) return;
  for (const Ref<TqMapObject>& object : cutscene.eventObject->usedMapObjects) {
    if (object) object->SaveData();
  }
}

}  // namespace

DESCRIBE(CutscenePlayer, Component, FIELDS(cutsceneToPlay, currentSequence), ACTIONS(Play, Skip, ResetCharacters));

void CutscenePlayer::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) LogError("Duplicate CutscenePlayer {}", Name());
}

void CutscenePlayer::PlayCutscene(bool isFirstCutscene, bool isDayFinish) {
  if (!cutsceneToPlay) return;
  LogEarlyStoryEvent("cutscene_started_");
  playing = cutsceneToPlay;
  playing->eventObject = CutsceneEventObject::Named(playing->eventsObjectName);
  playing->GetSkipData();
  running = true;
  cutsceneFinished = false;
  UIManagerMobile::Instance()->HideMainSceneUI();

  playing->isFirstCutscene = isFirstCutscene;
  playing->isDayFinish = isDayFinish;
  playing->currentSequenceIndex = -1;
  for (int i = 0; i <= playing->LastIndex(); ++i) {
    if (playing->sequences[i] == currentSequence) playing->currentSequenceIndex = i - 1;
  }
  Advance(false);
}

void CutscenePlayer::Play() {
  if (running) {
    BreakOffStep();
    DialogueObject::CloseAny();
    StopCamera();
  }
  buttonPlay = true;
  PlayCutscene(false, false);
}

bool CutscenePlayer::HasSkipToken(int skipToken) const { return playing && playing->skipToken == skipToken; }

void CutscenePlayer::Advance(bool afterSkip) {
  LogInfo("Triggering Next Sequence");
  NextSequence(afterSkip);
}

void CutscenePlayer::NextSequence(bool afterSkip) {
  if (!playing) return;
  if (playing->currentSequenceIndex >= playing->LastIndex()) return CutsceneFinished();
  const float delay = playing->sequences[playing->currentSequenceIndex + 1]->startDelay;
  if (delay <= 0) return ExecuteSequence(afterSkip);
  LogInfo("Executing delay");
  Wait(delay, [this, afterSkip] { ExecuteSequence(afterSkip); });
}

void CutscenePlayer::Wait(float duration, std::function<void()> then) {
  waitCoroutine.Stop();
  waitCoroutine = StartRoutine(WaitDelay(duration, std::move(then)));
}

Routine CutscenePlayer::WaitDelay(float duration, std::function<void()> then) {
  co_await CutsceneWait(duration);
  waitCoroutine = {};
  then();
}

void CutscenePlayer::OfferSkip() {
  if (playing->isDayFinish || playing->isFirstCutscene || playing->currentSequenceIndex == playing->LastIndex()) return;
  if (skipButtonCoroutine || UIManagerMobile::Instance()->cutsceneSkipButton->IsActive()) return;
  skipButtonCoroutine = StartRoutine(SkipButtonWait(playing->skipWaitDuration));
}

Routine CutscenePlayer::SkipButtonWait(float duration) {
  co_await CutsceneWait(duration);
  UIManagerMobile::Instance()->cutsceneSkipButton->SetActive(true);
}

void CutscenePlayer::WithdrawSkip() {
  skipButtonCoroutine.Stop();
  UIManagerMobile::Instance()->cutsceneSkipButton->SetActive(false);
}

std::vector<CutscenePlayer::PendingEvent> CutscenePlayer::BreakOffStep() {
  WithdrawSkip();
  waitCoroutine.Stop();
  DestroyNow(blackScreen);
  for (const RoutineHandle& gesture : std::exchange(animationsCoroutines, {})) gesture.Stop();
  std::erase_if(eventsCoroutines, [](const PendingEvent& pending) { return !pending.routine; });
  for (const PendingEvent& pending : eventsCoroutines) pending.routine.Stop();
  return std::exchange(eventsCoroutines, {});
}

void CutscenePlayer::Skip() {
  const std::shared_ptr<Cutscene> cutscene = playing;
  if (!cutscene) return;
  NoteSkip();
  for (const PendingEvent& pending : BreakOffStep()) pending.event.Fire();
  if (Dialogue* dialogue = currentSequence ? currentSequence->GetDialogue() : nullptr) dialogue->InvokeSkipEvents();
  DialogueObject::CloseAny();
  StopCamera();

  // The token moves first, so that the step that closes the part begins under the new one.
  const Cutscene::SkipData& part = cutscene->cutsceneSkipDataList.at(cutscene->skipToken);
  cutscene->AdvanceSkipToken();
  if (cutscene->ApplySkipData(part)) return Advance(true);
  LogEarlyStoryEvent("cutscene_skipped_");
  CutsceneFinished();
}

void CutscenePlayer::SkipDialogue() {
  const std::shared_ptr<Cutscene> cutscene = playing;
  if (!cutscene) return;
  NoteSkip();
  int& index = cutscene->currentSequenceIndex;
  while (index < cutscene->LastIndex() && cutscene->sequences[index + 1]->Is(Cutscene::SequenceType::Dialogue)) {
    if (Dialogue* dialogue = cutscene->sequences[++index]->GetDialogue()) dialogue->InvokeSkipEvents();
  }
  Advance(false);
}

void CutscenePlayer::CutsceneFinished() {
  if (!playing) return;
  LogEarlyStoryEvent("cutscene_finished_");
  SetActiveIfSet(ObjectOf(UIManagerMobile::Instance()->cutsceneNameText), false);
  currentSequence = nullptr;
  LogInfo("Cutscene Finished");
  if (const auto camera = CameraController::Instance()) camera->SaveCameraPosition();
  WithdrawSkip();
  waitCoroutine.Stop();
  StartRoutine(WaitForSave(std::exchange(playing, nullptr)));
}

Routine CutscenePlayer::WaitForSave(std::shared_ptr<Cutscene> cutscene) {
  if (const auto camera = CameraController::Instance()) camera->ZoomBackWithinLimits(kZoomBackTime);
  HandOver(cutscene);
  co_await Seconds(kSettleTime);

  const Ref<SceneController> registry = SceneController::Instance();
  if (playing != cutscene) StoreChanges(*cutscene, *registry);
  while (!registry->savingObjectsList.empty()) co_await NextFrame();
  // A replay may have begun meanwhile.
  if (!playing) {
    SetFocus(false);
    cutsceneToPlay = nullptr;
    cutsceneFinished = true;
  }
  XmlSaver::Save();
}

void CutscenePlayer::HandOver(const std::shared_ptr<Cutscene>& cutscene) const {
  const Ref<DaysController> days = DaysController::Instance();
  if (buttonPlay) {
    days->StartRoutine(days->WaitForFocusOut(cutscene->cutsceneFocusDuration, cutscene, false));
    return;
  }
  if (cutscene->isFirstCutscene) {
    XmlLoader::profile->DaysSys.CutsceneFinished = true;
    LogInfo("First Cutscene Finished");
  } else if (TaskData* task = days->ValidateTask(days->currentTaskID, days->currentDayID)) {
    task->cutsceneWatched = true;
  }
  days->CutsceneFinished(!cutscene->activateTask && UIManagerMobile::Instance()->toBeContinuedPanel);
}

void CutscenePlayer::SetFocus(bool open) {
  const Ref<Animator> overlay = ComponentOf<Animator>(UIManagerMobile::Instance()->cutsceneFocus);
  if (!overlay) return;
  overlay->ResetTrigger(open ? "close" : "open");
  overlay->SetTrigger(open ? "open" : "close");
}

void CutscenePlayer::ResetCharacters() {
  const Ref<SceneController> registry = SceneController::Instance();
  if (!registry) return;
  for (const SceneController::SceneCharacter& character : registry->characters) {
    if (!character.characterObject || !character.startMarker) continue;
    character.characterObject->Owner().SetPosition(character.startMarker->Position());
    character.characterObject->StopWalking();
  }
}

}  // namespace game
