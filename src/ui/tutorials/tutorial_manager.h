#pragma once

#include "core/game.h"

namespace game {

/// Starts each tutorial once.
class TutorialManager : public Component, public Single<TutorialManager> {
 public:
  static inline PerRun<bool> isActive;
  static inline PerRun<Ref<Object>> spawnedTutorialObject;

  Ref<Object> defaultTutorialHandObject;

  std::string timeChallengeTutorialName, cutsceneButtonTutorialName, pauseMenuTutorialName;

  /// True when it is not to be shown.
  bool CheckFinished(const std::string& tutorialName) const;
  /// Unless it has been finished before.
  void SpawnTutorial(const std::string& tutorialName);
  void DestroyCurrentTutorial();
};

}  // namespace game
