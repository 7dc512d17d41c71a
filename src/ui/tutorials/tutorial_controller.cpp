/*
 * Plays one tutorial as a chain of steps. NextSequence moves the index and, after the step's
 * delay, BeginSequence fires its event and shows its dialogue; ContinueSequence then frees what
 * the player is to use, points the hand at it and waits for the next call of NextSequence. A step
 * with nothing to wait for passes on by itself. After the last step TutorialManager takes over to
 * save and clean up. The list of locked colliders belongs to that manager, which must therefore
 * exist while this runs.
 */
#include "ui/tutorials/tutorial_controller.h"

#include "core/profile/game_resources.h"
#include "engine/physics/collider.h"
#include "engine/services/analytics.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "minigames/framework/minigame_ui.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

/// So that the tap which ends one thing does not also begin the next.
constexpr float kBreathSeconds = 0.1f;

// A reference to the manager's own list, so a collider added here is switched on again when the
// tutorial ends, and one removed here is not.
std::vector<Ref<Collider>>& Locked() { return TutorialManager::Instance()->disabledColliders; }

// Skips empty references. When names repeat the first match counts, and without a match the result
// is null.
template <class T>
Ref<T> FirstNamed(const std::vector<Ref<T>>& components, const std::string& name) {
  const auto found = std::ranges::find_if(components, [&](const Ref<T>& each) { return each && each->Name() == name; });
  return found != components.end() ? *found : nullptr;
}

Ref<Object> MinigameButton(Ref<Button> MinigameUI::* button) {
  return MinigameUI::Instance() ? ObjectOf(*MinigameUI::Instance().*button) : nullptr;
}

}  // namespace

DESCRIBE_RECORD(TutorialController::TutorialSequence,
                FIELDS(startDelay, eventToInvoke, tutorialDialogueObject, onlyDialogue, colliderToEnableName,
                       colliderToEnable, disablePreviousColliders, enableColliderAfterTutorial, isHintTutorial,
                       isSkipTutorial, isZoomTutorial, zoomIn, zoomOut, dontShowCursor, customHandIcon,
                       customHandIconPosition));
DESCRIBE(TutorialController, Component, FIELDS(sequences),
         ACTIONS(NextSequence, CloseSequenceDialogue, SetupTutorial, EnableCollider, DisableCollider,
                 IncreaseUICanvasOrder, DecreaseUICanvasOrder, OpenTasksPanel, CloseTasksPanel, PlayButtonClick));

void TutorialController::OnCreate() {
  // The earlier controller has to be hidden before the claim, after which Instance() no longer
  // leads to it.
  SetActiveIfSet(Instance(), false);
  ClaimInstance(SecondCopy::Replace);
}

void TutorialController::StartTutorial() {
  Analytics::Get().LogEvent("tutorial_begin_" + tutorialName);
  // Resets the index to -1, so that NextSequence begins at step 0. isPlaying must be set before
  // that call, which otherwise returns at once.
  SetupTutorial();
  isPlaying = true;
  NextSequence();
}

void TutorialController::SetupTutorial() {
  RemoveSequenceColliders();
  currentSequenceIndex = -1;
}

// Takes the steps' own colliders off the locked list, so that the end of the tutorial doesn't
// switch them on. Steps marked enableColliderAfterTutorial keep theirs on it.
void TutorialController::RemoveSequenceColliders() const {
  for (const TutorialSequence& step : sequences) {
    if (step.enableColliderAfterTutorial) continue;
    RemoveFirst(Locked(), step.colliderToEnable);
    RemoveFirst(Locked(), ComponentOf<Collider>(step.tutorialDialogueObject));
  }
}

void TutorialController::NextSequence() {
  // The first step may begin while a scene is loading; requests for later ones are dropped during
  // that time.
  if (!isPlaying || (currentSequenceIndex != -1 && GameManagerMobile::IsLoadingScene())) return;
  // Closes the outgoing step's dialogue, so it must run before the index moves. False keeps it
  // from also scheduling ContinueSequence for that step.
  CloseSequenceDialogue(false);
  // Each step starts with the camera locked, and a zoom step gets its permission back in
  // ContinueSequence.
  CameraController::cameraPermission = {false, false};
  if (!IsOnMap()) UIManagerMobile::EnableHintAndSkip(false);
  SetActiveIfSet(TutorialManager::Instance()->defaultTutorialHandObject, false);
  // With three steps this ends at index 2. An empty list ends at once, as -1 is already its last
  // index.
  if (currentSequenceIndex >= Count(sequences) - 1) return EndTutorial();

  if (GetCurrentSequence()) SetActiveIfSet(GetCurrentSequence()->customHandIcon, false);
  const TutorialSequence& next = sequences[++currentSequenceIndex];
  // Switches off what earlier steps had freed: on entering step 2, the colliders of steps 0 and 1.
  for (int i = 0; next.disablePreviousColliders && i < currentSequenceIndex; ++i) {
    if (sequences[i].colliderToEnable) sequences[i].colliderToEnable->SetEnabled(false);
  }
  After(next.startDelay, [this] { BeginSequence(); });
}

void TutorialController::BeginSequence() {
  // The tutorial may have ended during the delay, which sets the index back to -1.
  if (!GetCurrentSequence()) return;
  TutorialSequence& step = sequences[currentSequenceIndex];
  // The lookup also switches the collider off, so it can't be tapped while the dialogue is up.
  // ContinueSequence switches it on.
  step.colliderToEnable =
      FirstNamed(Locked(), step.colliderToEnableName) ? TryToFindCollider(step.colliderToEnableName) : nullptr;
  step.eventToInvoke.Invoke();
  // Without a dialogue there is nothing to close, so the step goes straight on. Otherwise it waits
  // for CloseSequenceDialogue(true).
  if (!step.tutorialDialogueObject) return ContinueSequence();
  step.tutorialDialogueObject->SetActive(true);
  SetColliderEnabled(step.tutorialDialogueObject, true);
}

void TutorialController::CloseSequenceDialogue(bool continueSequence) {
  const TutorialSequence* step = GetCurrentSequence();
  if (!step || !isPlaying || GameManagerMobile::IsLoadingScene() || !step->tutorialDialogueObject) return;
  step->tutorialDialogueObject->SetActive(false);
  if (continueSequence) After(kBreathSeconds, [this] { ContinueSequence(); });
}

void TutorialController::ContinueSequence() {
  if (!GetCurrentSequence()) return;
  TutorialSequence& step = sequences[currentSequenceIndex];
  if (step.onlyDialogue) return NextSequence();
  // A second chance for a collider that was missing when the step began, for instance one that its
  // event has brought into the scene. Unlike the first search, this one doesn't ask that the name
  // be locked already.
  if (!step.colliderToEnable) step.colliderToEnable = TryToFindCollider(step.colliderToEnableName);

  if (step.colliderToEnable) {
    step.colliderToEnable->SetEnabled(true);
    ShowHand(step, ObjectOf(step.colliderToEnable));
  } else if (IsOnMap() || !(step.isHintTutorial || step.isSkipTutorial || step.isZoomTutorial)) {
    // No collider was found and the step names no hint, skip or zoom that could be waited for. On
    // the map those three don't count, so the step passes on there too.
    NextSequence();
  } else if (step.isHintTutorial) {
    UIManagerMobile::EnableHint(true);
    // The player is about to be asked to use a hint, and with a stock of 0 there would be none to
    // use.
    GameResources::Instance()->AddHints(1);
    ShowHand(step, MinigameButton(&MinigameUI::hintButton));
  } else if (step.isSkipTutorial) {
    UIManagerMobile::EnableSkip(true);
    ShowHand(step, MinigameButton(&MinigameUI::skipButton));
  } else {
    CameraController::cameraPermission->canZoom = true;
    // A pinch has no object to point at, so the hand goes to customHandIconPosition or, without
    // one, to the origin.
    ShowHand(step, nullptr);
  }
}

void TutorialController::ShowHand(const TutorialSequence& step, Ref<Object> pointAt) {
  const Ref<Object> hand =
      step.customHandIcon ? step.customHandIcon : TutorialManager::Instance()->defaultTutorialHandObject;
  // dontShowCursor is true by default, so a step must clear it to get a hand at all, even a custom
  // one.
  if (!hand || step.dontShowCursor) return;
  if (step.customHandIconPosition) pointAt = step.customHandIconPosition;
  currentHandObject = hand;
  hand->SetActive(true);
  hand->SetPosition(pointAt ? pointAt->Position() : Vec3(0));
}

void TutorialController::EndTutorial() {
  // Both this and the index are reset before the pause below, so that a late NextSequence or
  // BeginSequence finds nothing to do during it.
  isPlaying = false;
  SetActiveIfSet(std::exchange(currentHandObject, nullptr), false);
  currentSequenceIndex = -1;
  After(kBreathSeconds, [] { TutorialManager::Instance()->FinishCurrentTutorial(); });
}

// Finding a collider always leaves it switched off, which is all that DisableCollider needs; a
// caller that wants it on must enable it afterwards. It joins the locked list once, however often
// it is looked up.
Ref<Collider> TutorialController::TryToFindCollider(const std::string& collName) {
  const Ref<Collider> collider = IsOnMap() ? nullptr : FirstNamed(FindAll<Collider>(), collName);
  if (!collider) return nullptr;
  if (!Contains(Locked(), collider)) Locked().push_back(collider);
  collider->SetEnabled(false);
  return collider;
}

void TutorialController::EnableCollider(const std::string& name) {
  if (const Ref<Collider> collider = TryToFindCollider(name)) collider->SetEnabled(true);
}

void TutorialController::ShiftCanvasOrder(const std::string& name, int by) {
  // Generic because the two owners have different types. Either may be absent, and a name found in
  // both is shifted in both.
  const auto shift = [&](const auto& owner) {
    if (const Ref<Canvas> canvas = owner ? FirstNamed(owner->tutorialCanvases, name) : nullptr) canvas->order += by;
  };
  shift(UIManagerMobile::Instance());
  shift(MinigameUI::Instance());
}

void TutorialController::OpenTasksPanel() { UIManagerMobile::Instance()->OpenTasksPanel(); }
void TutorialController::CloseTasksPanel() { UIManagerMobile::Instance()->CloseTasksPanel(); }

void TutorialController::PlayButtonClick() {
  UIManagerMobile::Instance()->HideMainSceneUI();
  UIManagerMobile::Instance()->PlayMinigame();
}

}  // namespace game
