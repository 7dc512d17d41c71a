#pragma once

#include "core/edition/desktop_front_end.h"
#include "desktop/progress/save_records.h"
#include "engine/scene/scenes.h"

namespace game {

/// The diary: the story's tasks, which picking up, using and loading complete. Each completion and each new task is
/// announced by a popup, and the diary's window lists the tasks reached on pages.
class DiaryControl : public Component, public Diary, public Single<DiaryControl> {
 public:
  /// Entries on one page; the page container moves this far to show the next.
  static constexpr int kEntriesPerPage = 11;
  static constexpr float kPageWidth = 410;

  /// Holds both popups.
  Ref<Object> popupsCanvas;
  /// Each plays its default clip when it is shown; its second child names the task, and its fourth is hidden in the
  /// title scenes.
  Ref<Object> newDiaryTaskPopup;
  Ref<Object> completedDiaryTaskPopup;
  /// Holds the entries, page after page from left to right.
  Ref<Object> page;
  /// One entry, as the diary's progress builds it.
  Ref<Object> diaryTaskTemplate;
  Ref<Button> closeDiaryButton;
  Ref<Button> pageRightButton;
  Ref<Button> pageLeftButton;
  int currentPageNumber = 0;
  int maxPageNumber = 0;
  /// In the order written.
  std::vector<records::DiaryData> diary;
  /// A scene's load or unload to wait for; cleared when the diary starts and by Initialise, and read by nothing.
  bool onLoadScene = false;
  std::string loadedScene;
  bool onUnloadScene = false;
  std::string unloadedScene;

  void OnItemPick(const std::string& itemName) override;
  void OnUsedItem(const std::string& targetName) override;

  /// Completes the task of that number, then activates those that follow it.
  void FinishDiaryTask(int index);
  void ActivateDiaryTask(int ID);

  /// For a profile that has just become current: its tasks, and the listing.
  void SetLists();
  /// The profile's own file, else the starting one, else the tasks as written.
  void LoadDiary();
  void SaveDiary();
  /// Saves, and tells the listing.
  void UpdateDiary(const records::DiaryData& data);

  /// Not while the hand holds an item.
  void OpenDiary();
  void CloseDiary();
  void SwapDiaryPage(int step);
  void ChangePageAnimation(int step);
  /// Counts the pages and shows the arrows that lead somewhere.
  void CheckPages();

  /// Plays the popup from the start with the task's name.
  void PopupSetup(Ref<Object> popup, const records::DiaryData& data);
  /// After a completed task's popup, if one is showing.
  void ActivateNewTaskPopup(const records::DiaryData& data);
  void ActivateCompletedTaskPopup(const records::DiaryData& data);
  /// Forgets the scene to wait for.
  void Initialise();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OnSceneLoad(const std::string& scene, LoadMode mode);
  void OnSceneUnload(const std::string& scene);
  void ShowPopupsFor(const std::string& scene);
  /// Now, or once the profile's list has been read.
  void OnceListed(std::function<void()> change);
  /// Finishes every active task that `completes` accepts, in order; a task activated meanwhile is tested too.
  void FinishWhere(const std::function<bool(const records::DiaryData&)>& completes);
  records::DiaryData* TaskNumbered(int id);

  Routine AnimationDelay(records::DiaryData data);
  Routine LoadAtEndOfFrame();

  /// Scene changes that came before the profile's list was read, to be weighed against that list.
  std::vector<std::function<void()>> early;
  bool listLoaded = false;
};

}  // namespace game
