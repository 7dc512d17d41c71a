#pragma once

#include "core/game.h"
#include "story/cutscenes/cutscene_step.h"

namespace game {

/// Walks, turns and places a story character on the map. With `notifyCutscene` a move that ends lets the cutscene go
/// on, provided that `skipToken` is still the cutscene's.
class CharacterMovementController : public Component {
 public:
  Ref<Walker> navAgent;
  Ref<Animator> animator;
  float movementSpeed = 0;
  float runSpeed = 2;
  /// The share of the remaining turn that is made per second.
  float rotationSpeed = 0;
  /// Fired before a large turn.
  std::string rotationAnimTrigger;

  void WalkToMarker(Ref<Object> marker, bool faceMarker, bool notifyCutscene, int skipToken, bool run);
  /// Turns once the character has arrived.
  void FaceMarker(Ref<Object> faceMarker, bool notifyCutscene, int skipToken, bool dontResetMovement);
  /// The same, without resetting the animator first.
  void StartFaceMarker(Ref<Object> faceMarker, bool notifyCutscene, int skipToken, bool dontResetMovement);
  void Teleport(Ref<Object> marker);
  void Teleport(Ref<Object> marker, bool faceMarker, bool notifyCutscene, int skipToken);

  /// Drops its path and stands still.
  void StopWalking() const;
  /// Also ends every move that is under way; none of them reports.
  void Halt() const;

  void PlayAnimation(const std::string& trigger);
  void StopAnimation(const std::string& trigger);
  /// `target` need not be this character's animator.
  void TriggerAnimation(const std::string& triggerName, Ref<Animator> target);
  static Routine TriggerAnimationCoroutine(std::string triggerName, Ref<Animator> target);

  /// Into the profile in memory.
  void SaveCharacter();

 private:
  void OnStart() override;

  Routine Walk(CutsceneStep step);
  Routine Face(Ref<Object> marker, CutsceneStep step, bool dontResetMovement);
  Routine TurnTo(Ref<Object> marker);
  void PlaceOn(const Object& marker, bool takeRotation);
  void StopMoves() const;
  void StandStill() const;
  void ResetAnimator(bool triggerMovement, std::function<void()> then = {});
  bool IsMoving() const;
  bool IsShortOfGoal() const;

  RoutineHandle walking;
  RoutineHandle facing;
};

}  // namespace game
