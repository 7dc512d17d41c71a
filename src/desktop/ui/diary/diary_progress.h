#pragma once

#include "desktop/progress/save_records.h"

namespace game {

/// The entries of the diary that the player has reached: the active tasks first, unticked, then the done ones,
/// ticked and tinted. Kept in the profile's own file after every change.
class DiaryProgress : public Component, public Single<DiaryProgress> {
 public:
  /// The tint of the texts of done tasks.
  Color completedTaskColor{0, 0, 0, 0};
  /// Newest first.
  std::vector<records::DiaryProgressData> activeTasks;
  /// Newest first.
  std::vector<records::DiaryProgressData> completedTasks;
  /// The active tasks, then the done ones. This is what the file holds.
  std::vector<records::DiaryProgressData> allUnlockedTasks;

  /// A task has become active or done.
  void UpdateDiaryProgress(const records::DiaryData& data);
  /// Everything afresh, for the current profile.
  void SetLists();
  /// The profile's file, or else the diary's active tasks.
  void LoadTaskLists();
  void ListsStartingValues();
  void CreateStartingGraphic();
  void ClearDiaryGraphic();
  /// Adds the task's entry in its place.
  void UpdateGraphics(const records::DiaryProgressData& data);
  /// Drops the task from the active ones, and its entries.
  void ConvertActiveToCompleted(const records::DiaryProgressData& data);
  void JoinTasks();
  void SaveTaskLists();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Stay); }
  void OnStart() override { StartRoutine(SetListsAtEndOfFrame()); }
  Routine SetListsAtEndOfFrame();
};

}  // namespace game
