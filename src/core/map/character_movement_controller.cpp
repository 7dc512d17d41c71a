/*
 * Moves a story character by routines: one walks, another waits for the arrival and then turns,
 * while a teleport places it at once. The walker follows the path, and the animator's speed
 * parameter is set alongside it. A new walk or teleport first stops the walk and the turn that are
 * under way. A move carries its CutsceneStep to the end, since finishing that step is what lets
 * the cutscene go on. Trigger resets go through the scene's SceneController, which calls back when
 * they are done.
 */
#include "core/map/character_movement_controller.h"

#include "core/map/scene_controller.h"
#include "core/profile/profile_texts.h"
#include "core/profile/xml_loader.h"
#include "engine/animation/animator.h"
#include "engine/animation/walker.h"

namespace game {

// The two lambdas fill in what a scene event cannot pass: Teleport picks the overload that also
// takes the marker's rotation, and StartFaceMarker turns without a report.
DESCRIBE(CharacterMovementController, Component,
         FIELDS(navAgent, animator, movementSpeed, runSpeed, rotationSpeed, rotationAnimTrigger),
         ACTIONS(PlayAnimation, StopAnimation),
         ACTION_AS("Teleport", [](Self& self, Ref<Object> marker) { self.Teleport(marker); }),
         ACTION_AS("StartFaceMarker",
                   [](Self& self, Ref<Object> marker) { self.StartFaceMarker(marker, false, 0, false); }));

namespace {

constexpr const char* kSpeedParameter = "speed";

// In seconds. A walk or a turn lasts at least this long, even when there is nothing left to do.
constexpr float kShortestMove = 0.1f;
// In seconds. A turn that takes longer ends wherever it has got to.
constexpr float kLongestTurn = 2;
/// Between the end of a turn or a teleport and the cutscene's next step.
constexpr float kSettleTime = 0.2f;
/// In degrees.
constexpr float kLargeTurn = 30;

}  // namespace

void CharacterMovementController::OnStart() { navAgent->speed = movementSpeed; }

void CharacterMovementController::WalkToMarker(Ref<Object> marker, bool faceMarker, bool notifyCutscene, int skipToken,
                                               bool run) {
  // An earlier walk left running would set the animator's speed to 0 in the middle of this one
  // when it ended.
  StopMoves();
  navAgent->SetDestination(marker->Position());
  if (run) navAgent->speed = runSpeed;
  animator->SetFloat(kSpeedParameter, run ? runSpeed : movementSpeed);

  if (faceMarker) {
    // Face waits for the arrival itself and reports at the end of the turn, so Walk is not started
    // as well; both would finish the same step.
    FaceMarker(marker, notifyCutscene, skipToken, false);
  } else {
    walking = StartRoutine(Walk({notifyCutscene, skipToken}));
  }
}

Routine CharacterMovementController::Walk(CutsceneStep step) {
  ResetAnimator(true);
  co_await Seconds(kShortestMove);
  if (IsShortOfGoal()) {
    while (IsMoving()) co_await NextFrame();
  }
  // Comes before Finish because it puts the walking speed back, which would slow a run begun by
  // the next step.
  StandStill();
  LogInfo("{}{}", step.notifyCutscene ? "True" : "False", Name());
  step.Finish();
}

void CharacterMovementController::FaceMarker(Ref<Object> faceMarker, bool notifyCutscene, int skipToken,
                                             bool dontResetMovement) {
  // The turn starts from the callback, after the old triggers are cleared. The character may be
  // gone by then, so it is held by a Ref that is tested.
  ResetAnimator(!dontResetMovement, [=, self = Ref<CharacterMovementController>(this)] {
    if (self) self->StartFaceMarker(faceMarker, notifyCutscene, skipToken, dontResetMovement);
  });
}

void CharacterMovementController::StartFaceMarker(Ref<Object> faceMarker, bool notifyCutscene, int skipToken,
                                                  bool dontResetMovement) {
  facing = StartRoutine(Face(faceMarker, {notifyCutscene, skipToken}, dontResetMovement));
}

Routine CharacterMovementController::Face(Ref<Object> marker, CutsceneStep step, bool dontResetMovement) {
  // Waits for at least one end of frame, then for as long as the agent both moves and is short of
  // its goal. Either one failing counts as arrival.
  co_await EndOfFrame();
  while (IsMoving() && IsShortOfGoal()) co_await EndOfFrame();
  StandStill();

  // The angles are compared as they read, so 350 against 10 is a large turn.
  const bool isLargeTurn = std::abs(Owner().Angles().y - marker->Angles().y) > kLargeTurn;
  // With dontResetMovement the current animation is left to play: this trigger is not fired, and
  // the reset after the turn does not return to the movement state.
  if (isLargeTurn && !dontResetMovement && !rotationAnimTrigger.empty()) animator->SetTrigger(rotationAnimTrigger);
  co_await TurnTo(marker);
  ResetAnimator(!dontResetMovement);

  // Asked once, so that the pause and the report go by the same answer.
  const bool reports = step.IsAwaited();
  if (reports) co_await Seconds(kSettleTime);
  // Before the report, since the next step may be a run.
  navAgent->speed = movementSpeed;
  if (reports) CutsceneStep::Report();
}

Routine CharacterMovementController::TurnTo(Ref<Object> marker) {
  float elapsed = 0;
  while (Owner().WorldRotation() != marker->WorldRotation()) {
    elapsed += Time::Delta();
    // Each frame turns by a share of what is left: at a rotationSpeed of 5 and frames of 0.02
    // seconds that is a tenth, so 90 degrees become 81, then 72.9. The steps shrink and may not
    // reach equality, hence the time limit below.
    Owner().SetRotation(Slerp(Owner().WorldRotation(), marker->WorldRotation(), rotationSpeed * Time::Delta()));
    if (elapsed >= kLongestTurn) break;
    co_await EndOfFrame();
  }
  // A turn that took 0.06 seconds waits another 0.04; a character that already faced the marker
  // waits the full 0.1.
  if (elapsed < kShortestMove) co_await Seconds(kShortestMove - elapsed);
}

void CharacterMovementController::Teleport(Ref<Object> marker) { PlaceOn(*marker, true); }

void CharacterMovementController::Teleport(Ref<Object> marker, bool faceMarker, bool notifyCutscene, int skipToken) {
  PlaceOn(*marker, faceMarker);
  ResetAnimator(false);
  After(kSettleTime, [step = CutsceneStep{notifyCutscene, skipToken}] { step.Finish(); });
}

void CharacterMovementController::PlaceOn(const Object& marker, bool takeRotation) {
  StopMoves();
  Owner().SetPosition(marker.Position());
  if (takeRotation) Owner().SetRotation(marker.WorldRotation());
  // Without this the agent would keep its old path and set off from the marker towards the former
  // goal.
  StopWalking();
}

void CharacterMovementController::StopWalking() const {
  navAgent->Stop();
  navAgent->ClearPath();
  StandStill();
}

void CharacterMovementController::Halt() const {
  // Reaches further than StopMoves, which knows only the routines held in the two handles.
  StopAllRoutines();
  StopWalking();
}

void CharacterMovementController::PlayAnimation(const std::string& trigger) { animator->SetTrigger(trigger); }
void CharacterMovementController::StopAnimation(const std::string& trigger) { animator->ResetTrigger(trigger); }

void CharacterMovementController::TriggerAnimation(const std::string& triggerName, Ref<Animator> target) {
  StartRoutine(TriggerAnimationCoroutine(triggerName, target));
}

Routine CharacterMovementController::TriggerAnimationCoroutine(std::string triggerName, Ref<Animator> target) {
  target->SetTrigger(triggerName);
  co_await NextFrame();
}

void CharacterMovementController::SaveCharacter() {
  if (!XmlLoader::profile) return;
  std::vector<int> states;
  for (int layer = 0; layer < animator->LayerCount(); ++layer) states.push_back(animator->CurrentState(layer)->hash);
  // Otherwise there is one hash for each layer, in layer order. This entry keeps the list from
  // being empty for an animator without layers.
  if (states.empty()) states.push_back(records::Character::kNoAnimationStates);

  XmlLoader::profile->Characters.Put(
      {.Name = Name(),
       .Active = Owner().IsActive(),
       .Position = records::PoseText({Owner().Position(), Owner().WorldRotation().Quaternion()}),
       .AnimationStates = std::move(states)});
}

void CharacterMovementController::StopMoves() const {
  facing.Stop();
  walking.Stop();
}

void CharacterMovementController::StandStill() const {
  animator->SetFloat(kSpeedParameter, 0);
  // Only the animator gets 0. The agent goes back to its walking speed, so a run does not carry
  // over into the next move.
  navAgent->speed = movementSpeed;
}

void CharacterMovementController::ResetAnimator(bool triggerMovement, std::function<void()> then) {
  if (const auto registry = SceneController::Instance()) {
    // A character that is not registered gives null here, which the registry takes as one without
    // an animator, so `then` is still called.
    registry->ResetAnimatorParameters(registry->GetCharacter(this), triggerMovement, std::move(then));
  } else if (then) {
    then();
  }
}

bool CharacterMovementController::IsMoving() const { return navAgent->HasPath() || navAgent->Velocity() != Vec3(0); }

bool CharacterMovementController::IsShortOfGoal() const {
  return navAgent->RemainingDistance() > navAgent->stoppingDistance;
}

}  // namespace game
