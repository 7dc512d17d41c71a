#pragma once

#include "core/game.h"
#include "core/profile/profile.h"

namespace game {

/// The list of levels, and what each difficulty and each state of a task looks like and pays.
class LevelsController : public Component, public Single<LevelsController> {
 public:
  using TaskState = records::SavedTaskState;
  enum class DifficultyLevel { easy, medium, hard };

  struct Level {
    /// In `levelsList`, its place counted from 1.
    int levelNumber = 0;
    /// Its scene.
    std::string levelName;
    DifficultyLevel difficulty = DifficultyLevel::easy;
  };

  struct DifficultySettings {
    DifficultyLevel difficulty = DifficultyLevel::easy;
    std::string difficultyText, difficultyTextKey;
    std::shared_ptr<Sprite> difficultyImage, difficultyBgImage;
    /// For a first win, a first skip and a replay.
    int regularCoinReward = 0, reducedCoinReward = 0, replayCoinReward = 0;
  };

  struct TaskSettings {
    TaskState state = TaskState::locked;
    std::shared_ptr<Sprite> stateImage;
  };

  // What a locked card shows in place of its task.
  std::string lockedTaskDifficultyText, lockedTaskDifficultyKey;
  std::string lockedTaskDescriptionText, lockedTaskDescriptionKey;
  std::shared_ptr<Sprite> lockedTaskDifficultyImage, lockedTaskDifficultyBgImage;

  DifficultySettings easyDifficulty{DifficultyLevel::easy}, mediumDifficulty{DifficultyLevel::medium},
      hardDifficulty{DifficultyLevel::hard};
  TaskSettings locked{TaskState::locked}, unlocked{TaskState::unlocked}, skipped{TaskState::skipped},
      done{TaskState::done};
  std::vector<Level> levelsList;

  /// Null for a value that is none of the three, or of the four.
  const DifficultySettings* SettingsFor(DifficultyLevel difficulty) const;
  const TaskSettings* SettingsFor(TaskState state) const;

  /// Empty when there is no such level, which is logged.
  std::string GetLevelName(int levelNumber) const;
  bool CheckLevelNumberExists(int levelNumber) const;

 private:
  void OnCreate() override;
};

}  // namespace game
