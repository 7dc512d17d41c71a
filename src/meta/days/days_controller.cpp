/*
 * Keeps the tasks of the story's days in step with their rows in the profile, and moves the player
 * from task to task. Load waits for a profile, merges its rows into the tasks and builds the task
 * list; ActivateTask unlocks a task, makes it current and announces it; Save writes ids and states
 * back to the profile they came from. The cutscene calls hand a cutscene to the player and, once
 * it is over, bring the main scene's interface back. AllTasks fills in each task's day id, which
 * the lookups and the saved rows rely on.
 */
#include "meta/days/days_controller.h"

#include "core/launch/game_manager_mobile.h"
#include "core/localization/localization_manager.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/animator.h"
#include "engine/widgets/widget.h"
#include "meta/days/task_object.h"
#include "meta/days/task_object_loader.h"
#include "story/audio/audio_manager_mobile.h"
#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

constexpr int kNoDay = -1;
/// Seconds for which a new task has the screen to itself.
constexpr float kNewTaskTime = 3;

// Positional: the values follow the order of the record's fields, task id first. dayID must have
// been filled in, as AllTasks does.
records::Task RowOf(const TaskData& task) {
  return {task.taskID, task.dayID, task.taskState, task.cutsceneWatched, task.timeAchievementFinished};
}

std::vector<records::Task>& SavedRows() { return XmlLoader::profile->DaysSys.Tasks.Task; }

Ref<TaskObject> PlayPanelCard() {
  const auto hub = UIManagerMobile::Instance();
  return hub ? hub->playPanelTaskObject : nullptr;
}

void ShowInPlayPanel(const TaskData& task) {
  const Ref<TaskObject> card = PlayPanelCard();
  if (!card) return;
  card->taskData = ShownTask(task.Copy());
  card->SetupTaskObject();
}

/// Repaints what the card already holds, which need not be the new task.
void RefreshPlayPanel() {
  const Ref<TaskObject> card = PlayPanelCard();
  if (!card) return;
  card->initialSetupDone ? card->UpdateTaskObject() : card->SetupTaskObject();
}

void Announce(const ShownTask& definition) {
  const TaskData& task = *definition;
  const Ref<Object> panel = UIManagerMobile::Instance()->newTaskPanel;
  const auto animator = ComponentOf<Animator>(panel);
  const auto card = ComponentOf<TaskObject>(panel);
  if (!animator || !card) {
    return LogError("NewTaskObject haven't been set or it doesn't have Animator or TaskObject component!");
  }
  card->taskData = definition;
  card->GetTaskImage();
  card->SetupNewTaskUI(Localized(task.taskTextLocalizationKey, task.taskText), task.taskLevel.difficulty);
  animator->SetTrigger("start");
  AudioManagerMobile::Notify(&AudioManagerMobile::newTaskNotification);
}

void Play(const std::shared_ptr<Cutscene>& cutscene, bool isFirstCutscene, bool isDayFinish) {
  if (const auto hub = UIManagerMobile::Instance()) hub->HideMainSceneUI();
  // Set before playing starts; CutsceneFinished reads it back from the player.
  CutscenePlayer::Instance()->cutsceneToPlay = cutscene;
  CutscenePlayer::Instance()->PlayCutscene(isFirstCutscene, isDayFinish);
}

}  // namespace

DESCRIBE_RECORD(TaskData, FIELDS(taskID, taskText, taskTextLocalizationKey, taskSpriteAtlas, taskSpriteName, taskLevel,
                                 taskFinishedCutscene, taskState, cutsceneWatched, timeAchievementFinished));
DESCRIBE(Day, Component, FIELDS(dayId, tasks));
DESCRIBE(DaysController, Component, FIELDS(firstCutscene, daysList));

void DaysController::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return LogError("DaysController instance already exists!");
  Owner().KeepAcrossLoads();
  // Taken before Load changes the tasks, these are the states of a new game, which
  // MergeWithProfile puts in for missing rows.
  for (const TaskData* task : AllTasks()) firstStates.push_back(RowOf(*task));
}

// Looking up

std::vector<TaskData*> DaysController::AllTasks() const {
  std::vector<TaskData*> all;
  for (const Ref<Day>& day : daysList) {
    if (!day) continue;
    for (TaskData& task : day->tasks) {
      task.dayID = day->dayId;
      // The pointers lead into the days' own tasks and hold as long as no task list is resized.
      all.push_back(&task);
    }
  }
  return all;
}

TaskData* DaysController::ValidateTask(int taskId, int dayId) const {
  for (TaskData* task : AllTasks()) {
    if (task->dayID == dayId && task->taskID == taskId) return task;
  }
  return nullptr;
}

Ref<Day> DaysController::ValidateDay(int dayId) const {
  const auto found = std::ranges::find_if(daysList, [&](const Ref<Day>& day) { return day && day->dayId == dayId; });
  return found != daysList.end() ? *found : nullptr;
}

records::Task* DaysController::FindTaskSave(int taskId, int dayId) {
  for (records::Task& row : SavedRows()) {
    // The pointer is good until a row is added, since growing the vector can move the rows.
    if (row.Id == taskId && row.DayId == dayId) return &row;
  }
  return nullptr;
}

bool DaysController::IsDayCompleted(Ref<Day> day) {
  // A day without tasks counts as completed, since all_of is true for an empty list.
  return std::ranges::all_of(day->tasks,
                             [](const TaskData& task) { return task.taskState == LevelsController::TaskState::done; });
}

// The profile

Routine DaysController::Load() {
  while (!XmlLoader::profile) co_await EndOfFrame();
  // Save compares against this to tell whether the states belong to the profile then in use.
  loadedProfile = XmlLoader::profile.Shared();
  currentDayID = XmlLoader::profile->DaysSys.CurrentDayId;
  currentTaskID = XmlLoader::profile->DaysSys.CurrentTaskId;
  // Must come before the save, which copies the tasks' states over the rows and would put the
  // scene's first states there.
  MergeWithProfile();
  SaveData(true);
  SpawnTasks();
}

void DaysController::MergeWithProfile() {
  std::vector<records::Task>& rows = SavedRows();
  // With no current day and a single row, the saved rows are replaced by the first states of all
  // tasks.
  if (currentDayID == kNoDay && rows.size() == 1) rows = firstStates;
  if (rows.size() != firstStates.size()) {
    LogError("Current day tasks count and saved tasks count doesn't match! {} : {}", firstStates.size(), rows.size());
  }
  // With 12 tasks and 10 rows that match, the two tasks without a row get their first state. Rows
  // without a task are kept.
  for (const records::Task& first : firstStates) {
    if (!FindTaskSave(first.Id, first.DayId)) rows.push_back(first);
  }
  for (TaskData* task : AllTasks()) {
    const records::Task* row = FindTaskSave(task->taskID, task->dayID);
    if (!row) continue;
    task->taskState = row->TaskState;
    task->cutsceneWatched = row->cutsceneWatched;
    task->timeAchievementFinished = row->timeAchievementFinished;
  }
}

Routine DaysController::Save(bool writeData) {
  // The values below are read after this wait, so they are those at the time of writing, not of
  // the call.
  co_await While([] { return CutscenePlayer::IsRunning() || !XmlLoader::profile; });
  if (const auto hub = UIManagerMobile::Instance()) hub->UpdateLoaded();

  // States that were never taken from this profile would wipe out its story.
  if (loadedProfile.lock() == XmlLoader::profile.Shared()) {
    records::Dayssys& stored = XmlLoader::profile->DaysSys;
    stored.CurrentDayId = currentDayID;
    stored.CurrentTaskId = currentTaskID;
    stored.IsDialogueSkipped = isSkipped;
    for (const TaskData* task : AllTasks()) {
      // Looked up afresh for each task, because the emplace_back below can move the rows.
      records::Task* row = FindTaskSave(task->taskID, task->dayID);
      (row ? *row : SavedRows().emplace_back()) = RowOf(*task);
    }
  }
  if (writeData) XmlSaver::Save();
}

// The task list

void DaysController::SpawnTasks() {
  const auto hub = UIManagerMobile::Instance();
  if (hub && hub->tasksContentHolder) {
    const Ref<Object> list = &hub->tasksContentHolder->Owner();
    for (const Ref<Object>& old : list->Children()) Destroy(old);
    for (const Ref<Day>& day : daysList) {
      for (int index = 0; day && index < Count(day->tasks); ++index) {
        const auto slot = day->tasks[index].taskInstance = Instantiate(hub->taskPrefab, list)->Get<TaskObjectLoader>();
        slot->InitialSetup();
        // Bound to the day and index, the row shows later changes of the task, until UpdateTasks
        // gives it a copy.
        slot->data = ShownTask(day, index);
      }
    }
  }
  if (const TaskData* current = CurrentTask()) ShowInPlayPanel(*current);
  GameManagerMobile::tasksLoaded = true;
}

ShownTask DaysController::Definition(const TaskData& task) const {
  for (const Ref<Day>& day : daysList) {
    for (int index = 0; day && index < Count(day->tasks); ++index) {
      // Compares addresses, so a copy of a task is not found and is wrapped as a copy.
      if (&day->tasks[index] == &task) return {day, index};
    }
  }
  return ShownTask(task);
}

std::vector<Ref<TaskObjectLoader>> DaysController::Slots() const {
  std::vector<Ref<TaskObjectLoader>> slots;
  for (const TaskData* task : AllTasks()) {
    if (task->taskInstance) slots.push_back(task->taskInstance);
  }
  return slots;
}

// A row that has no card keeps what it had.
void DaysController::UpdateTasks() const {
  for (const TaskData* task : AllTasks()) {
    const Ref<TaskObjectLoader> slot = task->taskInstance;
    if (!slot || !slot->loadedObject) continue;
    slot->data = ShownTask(task->Copy());
    slot->ApplyData();
  }
}

void DaysController::CheckTaskInstancesVisibility() const {
  for (const auto& slot : Slots()) slot->CheckVisibility();
}

void DaysController::UnloadTaskInstances() const {
  for (const auto& slot : Slots()) slot->UnloadObject();
}

// From task to task

void DaysController::ActivateTask(int dayID, int taskID) {
  TaskData* task = ValidateTask(taskID, dayID);
  if (!task) return;
  task->taskState = LevelsController::TaskState::unlocked;
  // A task without a row in the list is unlocked but does not become the current one, and nothing
  // is saved.
  if (task->taskInstance) {
    // Must run while currentDayID is still the old day, which it compares with the new one.
    if (dayID != currentDayID) CountFinishedDay(dayID);
    currentDayID = dayID;
    currentTaskID = taskID;
    SaveData(true);
    RefreshPlayPanel();
    Announce(Definition(*task));
    task->taskInstance->ApplyData();
  }
  isSkipped = false;
}

void DaysController::CountFinishedDay(int nextDayID) const {
  records::Dayssys& stored = XmlLoader::profile->DaysSys;
  const bool hadDay = currentDayID != kNoDay;
  if (hadDay && isSkipped) stored.IsDialogueSkipped = true;
  // From day 3 to day 2 nothing is counted. From day 1 to 2 without a skip the count goes up by
  // one; from -1 to 1 it does not, and the flag is cleared in both.
  if (nextDayID < currentDayID) return;
  if (hadDay && !stored.IsDialogueSkipped) {
    ++stored.FinishedDialogueWithoutSkip;
    if (const auto achievements = AchievementManagerMobile::Instance()) achievements->CheckDialogueInDayAchievement();
  }
  stored.IsDialogueSkipped = false;
}

void DaysController::PlayFirstCutscene() { Play(firstCutscene, true, false); }

void DaysController::PlayTaskCutscene(bool finishDay) {
  if (const TaskData* task = CurrentTask()) Play(task->taskFinishedCutscene, false, finishDay);
}

void DaysController::CutsceneFinished(bool showToBeContinued) {
  SaveData(false);
  const std::shared_ptr<Cutscene> finished = CutscenePlayer::Instance()->cutsceneToPlay;
  // The cutscene goes along as a shared pointer, so the routine keeps it even if the player is
  // given another meanwhile.
  StartRoutine(WaitForFocusOut(finished->cutsceneFocusDuration, finished, showToBeContinued));
}

Routine DaysController::WaitForFocusOut(float duration, std::shared_ptr<Cutscene> finishedCutscene,
                                        bool showToBeContinued) {
  // Even a duration of 0 waits one frame, as the timer starts out equal to it.
  for (float timer = 0; timer <= duration; timer += Time::Delta()) co_await EndOfFrame();

  const auto hub = UIManagerMobile::Instance();
  const auto cutscenes = CutscenePlayer::Instance();
  hub->UpdateLoaded();
  if (showToBeContinued && !finishedCutscene->isFirstCutscene) {
    // On this path the main interface is not shown again and running is not cleared here.
    hub->OpenToBeContinuedPanel();
  } else {
    hub->ShowNewTaskNotification(true);
    co_await Seconds(kNewTaskTime);
    hub->ShowMainSceneUI();
    cutscenes->running = false;
  }
  cutscenes->cutsceneFinished = cutscenes->buttonPlay = false;

  const auto tutorials = TutorialManager::Instance();
  if (tutorials && finishedCutscene->isFirstCutscene) tutorials->SpawnTutorial(tutorials->mapTutorialName);
}

}  // namespace game
