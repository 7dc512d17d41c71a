/*
 * Numbers the levels when the component is created and answers lookups by level number, difficulty
 * and task state. A level is known by its place in levelsList, and lookups search that list from
 * the front. Settings come back as pointers into the component itself, so they are valid while it
 * lives, and a later change to a field shows through them.
 */
#include "meta/days/levels_controller.h"

#include "engine/render/sprite.h"

namespace game {

DESCRIBE_ENUM(LevelsController::DifficultyLevel, easy, medium, hard);
DESCRIBE_RECORD(LevelsController::Level, FIELDS(levelNumber, levelName, difficulty));
DESCRIBE_RECORD(LevelsController::DifficultySettings,
                FIELDS(difficulty, difficultyText, difficultyTextKey, difficultyImage, difficultyBgImage,
                       regularCoinReward, reducedCoinReward, replayCoinReward));
DESCRIBE_RECORD(LevelsController::TaskSettings, FIELDS(state, stateImage));
DESCRIBE(LevelsController, Component,
         FIELDS(lockedTaskDifficultyText, lockedTaskDifficultyKey, lockedTaskDescriptionText, lockedTaskDescriptionKey,
                lockedTaskDifficultyImage, lockedTaskDifficultyBgImage, easyDifficulty, mediumDifficulty,
                hardDifficulty, locked, unlocked, skipped, done, levelsList));

void LevelsController::OnCreate() {
  Owner().KeepAcrossLoads();
  if (!ClaimInstance(SecondCopy::DestroyComponent)) return LogError("LevelController Instance already exists!");
  // The loaded numbers are overwritten, so moving the third entry to the front turns level 3 into
  // level 1, and a number stored earlier then finds another level.
  for (int i = 0; i < Count(levelsList); ++i) levelsList[i].levelNumber = i + 1;
}

const LevelsController::DifficultySettings* LevelsController::SettingsFor(DifficultyLevel difficulty) const {
  switch (difficulty) {
    case DifficultyLevel::easy:
      return &easyDifficulty;
    case DifficultyLevel::medium:
      return &mediumDifficulty;
    case DifficultyLevel::hard:
      return &hardDifficulty;
  }
  // Reached by a value outside the enum, such as a bad number cast to it; callers test for null
  // before they read the look.
  return nullptr;
}

const LevelsController::TaskSettings* LevelsController::SettingsFor(TaskState state) const {
  switch (state) {
    case TaskState::locked:
      return &locked;
    case TaskState::unlocked:
      return &unlocked;
    case TaskState::skipped:
      return &skipped;
    case TaskState::done:
      return &done;
  }
  return nullptr;
}

std::string LevelsController::GetLevelName(int levelNumber) const {
  const auto level = std::ranges::find(levelsList, levelNumber, &Level::levelNumber);
  if (level != levelsList.end()) return level->levelName;
  LogError("Level number not found!");
  return "";
}

bool LevelsController::CheckLevelNumberExists(int levelNumber) const {
  return std::ranges::find(levelsList, levelNumber, &Level::levelNumber) != levelsList.end();
}

}  // namespace game
