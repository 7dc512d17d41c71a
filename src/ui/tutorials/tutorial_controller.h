#pragma once

#include "core/game.h"

namespace game {

/// Plays the steps of one tutorial. Whoever sees the player do what a step asks calls NextSequence.
class TutorialController : public Component, public Single<TutorialController> {
 public:
  struct TutorialSequence {
    float startDelay = 0;
    EventList eventToInvoke;
    /// Shown first. Its control calls CloseSequenceDialogue(true).
    Ref<Object> tutorialDialogueObject;
    bool onlyDialogue = false;

    /// The scene's collider that the player is to tap, and what was found for it.
    std::string colliderToEnableName;
    Ref<Collider> colliderToEnable;
    bool disablePreviousColliders = true;
    /// For a collider given in the template.
    bool enableColliderAfterTutorial = false;

    /// Without a collider: the button that the player is to press.
    bool isHintTutorial = false, isSkipTutorial = false;
    /// The step waits for a pinch, in the directions named.
    bool isZoomTutorial = false, zoomIn = false, zoomOut = false;

    bool dontShowCursor = true;
    Ref<Object> customHandIcon, customHandIconPosition;
  };

  std::vector<TutorialSequence> sequences;
  std::string tutorialName;
  bool isPlaying = false;

  void StartTutorial();
  void NextSequence();
  void CloseSequenceDialogue(bool continueSequence);
  /// Null before the first step and after the last.
  const TutorialSequence* GetCurrentSequence() const {
    return HasIndex(sequences, currentSequenceIndex) ? &sequences[currentSequenceIndex] : nullptr;
  }

  // For the steps' events
  void SetupTutorial();
  static void EnableCollider(const std::string& name);
  static void DisableCollider(const std::string& name) { TryToFindCollider(name); }
  static void IncreaseUICanvasOrder(const std::string& name) { ShiftCanvasOrder(name, 1); }
  static void DecreaseUICanvasOrder(const std::string& name) { ShiftCanvasOrder(name, -1); }
  static void OpenTasksPanel();
  static void CloseTasksPanel();
  static void PlayButtonClick();

 private:
  void OnCreate() override;
  void RemoveSequenceColliders() const;
  void BeginSequence();
  void ContinueSequence();
  void ShowHand(const TutorialSequence& step, Ref<Object> pointAt);
  void EndTutorial();
  /// Also locks it. None on the map.
  static Ref<Collider> TryToFindCollider(const std::string& collName);
  static void ShiftCanvasOrder(const std::string& name, int by);

  int currentSequenceIndex = -1;
  Ref<Object> currentHandObject;
};

}  // namespace game
