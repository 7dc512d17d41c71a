/*
 * Answers lookups in a scene and resets its characters' animators. On creation the controller
 * claims the single instance, gathers the objects under its holders or sets up a desktop room, and
 * then translates the characters' names. Lookups search the gathered lists; a miss is logged and
 * gives null. A reset is a routine that clears triggers, waits, may re-enter the movement state
 * and then calls back, which is how movement code chains its next step. In a room of two views,
 * the clip, the buttons and the `bottom` flag change together.
 */
#include "core/map/scene_controller.h"

#include "core/edition/desktop_profile.h"
#include "core/edition/either_edition.h"
#include "core/launch/game_manager_mobile.h"
#include "core/localization/localization_manager.h"
#include "core/map/character_movement_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/enum_names.h"
#include "engine/media/video_player.h"
#include "engine/scene/scenes.h"
#include "story/cutscenes/cutscene_event_object.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {

// GetCharacter compares against these names exactly as spelled: "Cat" finds the cat and "cat"
// finds nobody.
DESCRIBE_ENUM(SceneController::Characters, Vessa, Torvin, Quenna, Dravenko, ScheriffBrann, Tibba, Mark, Elvetta, Cat,
              Dog, Racoon, Mouse, Birds);
DESCRIBE_ENUM(SceneController::SceneCharacter::HoldBone, leftHand, rightHand, backBone);
DESCRIBE_ENUM(SceneController::SceneCharacter::MovePace, walk, run);
DESCRIBE_RECORD(SceneController::SceneCharacter,
                FIELDS(character, characterObject, characterAnimator, rightHandBone, leftHandBone, backBone,
                       characterName, nameLocalizationKey, movementAnimationTrigger, movementState, startMarker));
DESCRIBE(SceneController, Component,
         FIELDS(isKeyholt, isMainScene, characters, markersHolder, itemsHolder, eventsHolder, videos,
                isDoubleWindowScene, windowAnimation, animationClipUp, animationClipDown, buttonExitDown, buttonExitUp,
                buttonFrameDown, buttonFrameUp, exitDetector),
         ACTIONS(StartTutorial, TriggerNextTutorialSequence, OnExit, OnButtonDown, OnButtonUp));

namespace {

using SceneCharacter = SceneController::SceneCharacter;

// In seconds. A single character's reset waits only for the end of the frame.
constexpr float kGroupResetTime = 0.1f;
/// The desktop tutorial plays these steps in the lower view, and allows no leaving up to the last.
constexpr int kLowerViewSteps[] = {2, 3};
constexpr int kLastConfinedStep = 5;

// An unset holder gives an empty list, so later lookups report a miss and do not fail.
std::vector<Ref<Object>> WholeTree(const Ref<Object>& holder) {
  std::vector<Ref<Object>> objects;
  if (holder) holder->Walk([&](Object& object) { objects.emplace_back(&object); });
  return objects;
}

void ReportMissing(std::string_view kind, std::string_view name) { LogError("{} {} doesn't exist!", kind, name); }

template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& list, std::string_view kind, const std::string& name) {
  for (const Ref<T>& entry : list) {
    // Entries that are unset are passed over, and of several objects with the same name the first
    // in the list wins.
    if (entry && EqualsIgnoringCase(entry->Name(), name)) return entry;
  }
  ReportMissing(kind, name);
  return nullptr;
}

// The result points into `cast` and holds only until that vector changes. A routine that waits
// needs a copy of the entry.
template <class Fits>
const SceneCharacter* FindCharacter(const std::vector<SceneCharacter>& cast, std::string_view name, Fits fits) {
  const auto found = std::ranges::find_if(cast, fits);
  if (found != cast.end()) return &*found;
  ReportMissing("Character", name);
  return nullptr;
}

// Takes the cast by value because it is read again after the wait, when the caller's list may have
// changed or be gone.
Routine ResetAndWait(std::vector<SceneCharacter> cast, Pause wait, bool triggerMovement) {
  for (const SceneCharacter& character : cast) {
    if (character.characterAnimator) character.characterAnimator->ResetAllTriggers();
  }
  co_await wait;
  if (!triggerMovement) co_return;
  for (const SceneCharacter& character : cast) {
    const Ref<Animator> animator = character.characterAnimator;
    if (!animator) continue;
    // A layer without that state is left as it is.
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
      animator->Play(character.movementState, layer, SceneController::kNearClipEnd);
    }
  }
}

}  // namespace

Ref<Object> SceneCharacter::Bone(HoldBone bone) const {
  if (bone == HoldBone::leftHand) return leftHandBone;
  // The right hand also stands in for any value that is not one of the other two.
  return bone == HoldBone::backBone ? backBone : rightHandBone;
}

void SceneController::OnCreate() {
  ClaimInstance(SecondCopy::Replace);
  // A room of two views opens on its upper one, whichever the player left it on.
  if (windowAnimation) bottom = false;
  if (isKeyholt) {
    GatherFromHolders();
  } else {
    SetUpRoom();
  }
  LocalizationManager::onLangChange->Connect(this, &SceneController::LocalizeCharNames);
  // The signal tells only of later loads, so the names are also translated once for the texts that
  // are there now.
  LocalizeCharNames();
}

// The lists are a snapshot: an object put under a holder later is not found by the lookups.
void SceneController::GatherFromHolders() {
  markersList = WholeTree(markersHolder);
  itemsList = WholeTree(itemsHolder);
  if (eventsHolder) cutsceneEventsList = eventsHolder->GetAllInChildren<CutsceneEventObject>(Inactive::Include);
}

void SceneController::SetUpRoom() {
  for (const Ref<VideoPlayer>& video : videos) {
    if (video) video->Prepare();
  }
  const auto player = DesktopProfile::Current();
  // The videos above are prepared for every room; what follows is only for a room of two views
  // whose player is in the tutorial.
  if (!isDoubleWindowScene || !player || !player->WantsTutorial()) return;
  // Steps 2 and 3 open on the lower view and leave the exit detector as it is. Steps 4 and 5
  // switch the detector off, and from step 6 on the room stays as it was.
  if (Contains(kLowerViewSteps, player->tutorialStep)) {
    OnButtonDown();
  } else if (player->tutorialStep <= kLastConfinedStep) {
    SetActiveIfSet(exitDetector, false);
  }
}

// The name shown so far is the fallback, so a key without a text keeps it. Dialogues therefore do
// not lose a name when a language lacks it.
void SceneController::LocalizeCharNames() {
  for (SceneCharacter& entry : characters)
    entry.characterName = Localized(entry.nameLocalizationKey, entry.characterName);
}

Ref<Object> SceneController::GetMarker(const std::string& markerName) const {
  return FindNamed(markersList, "Marker", markerName);
}
Ref<Object> SceneController::GetItem(const std::string& itemName) const {
  return FindNamed(itemsList, "Item", itemName);
}

Ref<CutsceneEventObject> SceneController::GetCutsceneEvent(const std::string& objectName) const {
  return FindNamed(cutsceneEventsList, "CutsceneEvent", objectName);
}

const SceneCharacter* SceneController::GetCharacter(Characters character) const {
  return GetCharacter(NameOf(character));
}

const SceneCharacter* SceneController::GetCharacter(const std::string& character) const {
  return FindCharacter(characters, character, [&](const auto& entry) { return NameOf(entry.character) == character; });
}

// A null character is tested inside the match as well, since it would otherwise equal the first
// entry whose characterObject is not set.
const SceneCharacter* SceneController::GetCharacter(Ref<CharacterMovementController> character) const {
  return FindCharacter(characters, character ? character->Whereabouts() : "null",
                       [&](const auto& entry) { return character && entry.characterObject == character; });
}

void SceneController::ResetAnimatorParameters(const SceneCharacter* character, bool triggerMovement,
                                              std::function<void()> onFinishFunction) {
  // The entry is copied into the routine, so the pointer need not outlive this call. Null becomes
  // an empty entry, for which nothing is reset and only the callback runs.
  StartRoutine(ResetAnimator(character ? *character : SceneCharacter(), triggerMovement, std::move(onFinishFunction)));
}

void SceneController::ResetAnimatorParameters(std::vector<SceneCharacter> charactersList, bool triggerMovement,
                                              std::function<void()> onFinishFunction) {
  StartRoutine(ResetAnimators(std::move(charactersList), triggerMovement, std::move(onFinishFunction)));
}

Routine SceneController::ResetAnimator(SceneCharacter character, bool triggerMovement,
                                       std::function<void()> onFinishFunction) {
  // Without an animator there is no wait either, and the callback follows at once.
  if (character.characterAnimator) co_await ResetAndWait({character}, EndOfFrame(), triggerMovement);
  if (onFinishFunction) onFinishFunction();
}

Routine SceneController::ResetAnimators(std::vector<SceneCharacter> charactersList, bool triggerMovement,
                                        std::function<void()> onFinishFunction) {
  // Waits its 0.1 seconds even when the list is empty or nobody in it has an animator.
  co_await ResetAndWait(std::move(charactersList), Seconds(kGroupResetTime), triggerMovement);
  if (onFinishFunction) onFinishFunction();
}

void SceneController::StartTutorial(const std::string& tutorialName) { GameManagerMobile::StartTutorial(tutorialName); }

void SceneController::TriggerNextTutorialSequence() {
  // Does nothing when there is no tutorial controller or no tutorial is playing, so a scene event
  // may call it at any time.
  if (const auto tutorial = TutorialController::Instance(); tutorial && tutorial->isPlaying) tutorial->NextSequence();
}

// Goes by the active scene, not by the one this controller belongs to.
void SceneController::OnExit() { edition::UnloadScene(Scenes::ActiveName()); }

void SceneController::OnButtonDown() {
  // ShowView uses both without testing them, so each button method checks its own clip and the
  // player first. A failed check leaves the buttons and `bottom` untouched.
  if (!windowAnimation || !animationClipDown) return LogError("windowAnimation or animationClipDown is null!");
  ShowView(true);
}

void SceneController::OnButtonUp() {
  if (!windowAnimation || !animationClipUp) return LogError("windowAnimation or animationClipUp is null!");
  ShowView(false);
}

void SceneController::ShowView(bool lower) {
  windowAnimation->PlayClip(lower ? animationClipDown : animationClipUp);
  // Each view has its own exit and frame: showing the lower one hides the upper pair and shows the
  // lower pair. Buttons that are not set are skipped.
  for (const Ref<Object>& button : {buttonExitUp, buttonFrameUp}) SetActiveIfSet(button, !lower);
  for (const Ref<Object>& button : {buttonExitDown, buttonFrameDown}) SetActiveIfSet(button, lower);
  // Shared by all controllers, so the value outlasts the room; that is why OnCreate clears it for
  // a room with a window animation.
  bottom = lower;
}

}  // namespace game
