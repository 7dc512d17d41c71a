#pragma once

#include "core/camera/camera_controller.h"
#include "engine/content/loads.h"

namespace game {

/// Starts each tutorial once, and keeps the scene's input locked while it runs.
class TutorialManager : public Component, public Single<TutorialManager> {
 public:
  struct Tutorial {
    const std::string& Name() const { return tutorialObject ? tutorialObject->Name() : tutorialName; }

    /// A template with a TutorialController; without one, the address and the name count.
    Ref<Object> tutorialObject;
    std::string tutorialName;
    TemplateAddress tutorialObjectAddress;
    /// It is not due below that level.
    bool limitedLevel = false;
    int levelNumber = 1;
  };

  /// A tutorial is running or on its way.
  static inline PerRun<bool> isActive;
  static inline PerRun<Ref<Object>> spawnedTutorialObject;

  /// The tutorials that the game starts by itself. A name without a tutorial starts nothing.
  std::string welcomeTutorialName, dailyRewardTutorialName, mapTutorialName, timeChallengeTutorialName,
      cutsceneButtonTutorialName, pauseMenuTutorialName;
  std::vector<Tutorial> tutorialsList;
  /// For steps without a hand of their own.
  Ref<Object> defaultTutorialHandObject;
  Ref<Object> tutorialSpawn;
  /// All of these are switched on when the tutorial ends.
  std::vector<Ref<Collider>> disabledColliders;

  bool HasTutorial(const std::string& tutorialName) const { return GetTutorial(tutorialName) != nullptr; }
  const Tutorial* GetTutorial(const std::string& tutorialName) const;
  /// True when it is not to be shown.
  bool CheckFinished(const std::string& tutorialName) const;
  /// Unless it has been finished before.
  void SpawnTutorial(const std::string& tutorialName);
  void FinishCurrentTutorial();
  static void SaveFinishedTutorial(const std::string& tutorialName);
  void DestroyCurrentTutorial();

  /// Lock and unlock the scene's colliders, the minigame's buttons and the camera.
  void TutorialStartSetup();
  void TutorialEndSetup();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyComponent); }
  void SetupLoadedTutorial(Ref<Object> original, const std::string& name);
  void End();

  CameraController::CameraPermission startingPermission;
};

/// Whether the map is the scene in play. Tutorials leave its colliders and buttons alone.
bool IsOnMap();

}  // namespace game
