#pragma once

#include "meta/days/levels_controller.h"

namespace game {

class Cutscene;
class TaskObjectLoader;

/// One minigame of the story, and how far the player has got with it.
struct TaskData {
  /// Taken from its day.
  int dayID = 1;
  /// Unique within its day.
  int taskID = 1;
  std::string taskText, taskTextLocalizationKey;
  /// A folder of pictures, and the name of one in it.
  std::string taskSpriteAtlas, taskSpriteName;
  LevelsController::Level taskLevel;
  /// It also names the task that comes next.
  std::shared_ptr<Cutscene> taskFinishedCutscene;

  LevelsController::TaskState taskState = LevelsController::TaskState::locked;
  /// Its row in the task list.
  Ref<TaskObjectLoader> taskInstance;
  bool cutsceneWatched = false;
  /// It has counted for finishing in under a minute.
  bool timeAchievementFinished = false;

  TaskData Copy() const { return *this; }
};

class Day : public Component {
 public:
  int dayId = 1;
  std::vector<TaskData> tasks;
};

/// The task that a card or a row of the list shows: a task of a day itself, whose later changes show too, or a copy,
/// which keeps what the task was when it was taken.
class ShownTask {
 public:
  /// A new task of its own.
  ShownTask() : copy(std::make_shared<TaskData>()) {}
  explicit ShownTask(const TaskData& task) : copy(std::make_shared<TaskData>(task)) {}
  /// The task at that place of the day.
  ShownTask(Ref<Day> day, int index) : day(day), index(index) {}

  const TaskData& operator*() const { return copy ? *copy : day->tasks.at(index); }
  const TaskData* operator->() const { return &**this; }

 private:
  Ref<Day> day;
  int index = 0;
  std::shared_ptr<TaskData> copy;
};

}  // namespace game
