#pragma once

#include "meta/days/day.h"

namespace game {

/// The story's days and their tasks: which is current, which are done, and their rows in the task list.
class DaysController : public Component, public Single<DaysController> {
 public:
  /// The opening of a new game.
  std::shared_ptr<Cutscene> firstCutscene;
  /// In the story's order.
  std::vector<Ref<Day>> daysList;

  /// The task that was unlocked last.
  int currentDayID = -1;
  int currentTaskID = -1;
  /// The task whose minigame was started last.
  int playingDayID = -1;
  int playingTaskID = -1;
  /// A cutscene has been skipped since a task was last unlocked.
  bool isSkipped = false;

  /// Takes the tasks' states from the profile, as soon as there is one, and builds their rows.
  void LoadData() { StartRoutine(Load()); }
  /// Stores the states once no cutscene runs; with `writeData`, in the file too.
  void SaveData(bool writeData) { StartRoutine(Save(writeData)); }

  // Each gives the first match, or null.
  TaskData* ValidateTask(int taskId, int dayId) const;
  TaskData* CurrentTask() const { return ValidateTask(currentTaskID, currentDayID); }
  Ref<Day> ValidateDay(int dayId) const;
  Ref<Day> GetDay(int id) const { return ValidateDay(id); }
  static records::Task* FindTaskSave(int taskId, int dayId);
  static bool IsDayCompleted(Ref<Day> day);

  /// Unlocks a task, makes it the current one and announces it.
  void ActivateTask(int dayID, int taskID);

  void PlayFirstCutscene();
  void PlayTaskCutscene(bool finishDay);
  void CutsceneFinished(bool showToBeContinued);
  /// After `duration`, leads from a cutscene to the next task or to the end of the story so far.
  Routine WaitForFocusOut(float duration, std::shared_ptr<Cutscene> finishedCutscene, bool showToBeContinued);

  /// Gives the rows that have a card a copy of their task, and repaints them.
  void UpdateTasks() const;
  void CheckTaskInstancesVisibility() const;
  void UnloadTaskInstances() const;

 private:
  void OnCreate() override;

  Routine Load();
  Routine Save(bool writeData);
  void MergeWithProfile();
  void SpawnTasks();
  void CountFinishedDay(int nextDayID) const;
  std::vector<TaskData*> AllTasks() const;
  /// The task of its day itself, for a card that follows it.
  ShownTask Definition(const TaskData& task) const;
  std::vector<Ref<TaskObjectLoader>> Slots() const;

  /// The tasks' states as the content gives them, with which every new game begins.
  std::vector<records::Task> firstStates;
  /// The profile to which the tasks' states belong.
  std::weak_ptr<records::Profile> loadedProfile;
};

}  // namespace game
