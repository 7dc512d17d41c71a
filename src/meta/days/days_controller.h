#pragma once

#include "core/game.h"
#include "core/profile/profile.h"

namespace game {

/// One minigame of the story, and how far the player has got with it.
struct TaskData {
  records::SavedTaskState taskState = records::SavedTaskState::locked;
  bool cutsceneWatched = false;
};

/// The story's days and their tasks.
class DaysController : public Component, public Single<DaysController> {
 public:
  /// The task that was unlocked last.
  int currentDayID = -1;
  int currentTaskID = -1;
  /// The task whose minigame was started last.
  int playingDayID = -1;
  int playingTaskID = -1;

  /// Takes the tasks' states from the profile and builds their cards, a frame from now.
  void LoadData();
  /// Refreshes the cards.
  void UpdateTasks();
  /// Null when there is no such task.
  TaskData* ValidateTask(int taskId, int dayId);
  void PlayFirstCutscene();
  void PlayTaskCutscene(bool finishDay);
};

}  // namespace game
