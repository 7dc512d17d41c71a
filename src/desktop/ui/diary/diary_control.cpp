/*
 * Keeps the list of diary tasks, moves them from active to done as game events arrive, and shows
 * the popups and the paged window. Item picks, item uses and scene loads or unloads end in
 * FinishWhere, which finishes the active tasks that match; finishing one saves the list, passes
 * the change to the listing and activates its successors. The list is read at the end of the first
 * frame, and scene events that come sooner wait in a queue until then. Page changes go through
 * ChangePageAnimation, which also refreshes the arrows.
 */
#include "desktop/ui/diary/diary_control.h"

#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_progress.h"
#include "desktop/ui/hud/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "interaction/hand/hand_control.h"

namespace game {

DESCRIBE(DiaryControl, Component,
         FIELDS(popupsCanvas, newDiaryTaskPopup, completedDiaryTaskPopup, page, diaryTaskTemplate, closeDiaryButton,
                pageRightButton, pageLeftButton, currentPageNumber, maxPageNumber, diary, onLoadScene, loadedScene,
                onUnloadScene, unloadedScene),
         ACTIONS(FinishDiaryTask, ActivateDiaryTask, SetLists, LoadDiary, SaveDiary, OpenDiary, CloseDiary,
                 SwapDiaryPage, ChangePageAnimation, CheckPages, Initialise));

namespace {

using records::DiaryData;
using records::TaskState;

/// A new task's popup waits this long for the popup before it.
constexpr float kPopupTime = 2.2f;

/// In the title scenes the popups are drawn on the layer that the title's cameras see, without their fourth child.
constexpr int kTitleLayer = 8;
constexpr int kPlayLayer = 5;
constexpr std::string_view kTitleMark = "00";
constexpr int kHiddenInTitle = 3;
// Index of the popup's child that shows the task's name.
constexpr int kNameLabel = 1;

bool IsPlaying(const Ref<Object>& popup) {
  const auto clip = ComponentOf<ClipPlayer>(popup);
  return clip && clip->IsPlaying();
}

}  // namespace

void DiaryControl::OnCreate() {
  // Only the copy that claims the instance takes the role, so a duplicate about to be destroyed
  // receives no reports.
  if (ClaimInstance(SecondCopy::DestroyObject)) Diary::TakeRole();
}

void DiaryControl::OnEnable() {
  Scenes::SceneLoaded().Connect(this, &DiaryControl::OnSceneLoad);
  Scenes::SceneUnloaded().Connect(this, &DiaryControl::OnSceneUnload);
}

void DiaryControl::OnDisable() {
  Scenes::SceneLoaded().Disconnect(this);
  Scenes::SceneUnloaded().Disconnect(this);
}

void DiaryControl::OnStart() {
  Initialise();
  currentPageNumber = 0;
  OnClick(closeDiaryButton, this, [this] { CloseDiary(); });
  OnClick(pageRightButton, this, [this] { SwapDiaryPage(1); });
  OnClick(pageLeftButton, this, [this] { SwapDiaryPage(-1); });
  if (const auto hud = UIManager::Instance())
    OnClick(ComponentOf<Button>(hud->DiaryButton), this, [this] { OpenDiary(); });
  // The window starts closed by scale alone; the object stays active, so the routine started next
  // can run on it.
  CloseDiary();
  StartRoutine(LoadAtEndOfFrame());
}

Routine DiaryControl::LoadAtEndOfFrame() {
  co_await EndOfFrame();
  LoadDiary();
  // Set before the queue is replayed, so that a scene event arriving from now on is weighed at
  // once instead of being queued.
  listLoaded = true;
  if (early.empty()) co_return;
  // The listing too must hold the profile's entries before a held change adds to them, or its file would lose them.
  if (const auto progress = DiaryProgress::Instance()) progress->SetLists();
  // The exchange empties the member before the first change runs, and the changes run in the order
  // in which they came.
  for (const auto& change : std::exchange(early, {})) change();
}

// Tasks

void DiaryControl::OnItemPick(const std::string& itemName) {
  FinishWhere([&](const DiaryData& task) { return task.clickOnItem && task.clickedItem == itemName; });
}

void DiaryControl::OnUsedItem(const std::string& targetName) {
  FinishWhere([&](const DiaryData& task) { return task.useItem && task.itemToUseOn == targetName; });
}

void DiaryControl::OnSceneLoad(const std::string& scene, LoadMode /*mode*/) {
  // The popups' layer depends on the scene's name alone, so it need not wait for the list.
  ShowPopupsFor(scene);
  OnceListed([this, scene] {
    FinishWhere([&](const DiaryData& task) { return task.onLoadScene && task.loadedScene == scene; });
  });
}

void DiaryControl::OnSceneUnload(const std::string& scene) {
  OnceListed([this, scene] {
    FinishWhere([&](const DiaryData& task) { return task.onUnloadScene && task.unloadedScene == scene; });
  });
}

// The diary wakes with a scene, and reads the profile's list only at the end of that frame. Were that scene's load
// weighed against the list as written, the outcome would be saved over the profile's own.
void DiaryControl::OnceListed(std::function<void()> change) {
  if (listLoaded) return change();
  early.push_back(std::move(change));
}

void DiaryControl::ShowPopupsFor(const std::string& scene) {
  const bool inTitle = ContainsText(scene, kTitleMark);
  if (popupsCanvas) popupsCanvas->SetLayer(inTitle ? kTitleLayer : kPlayLayer);
  for (const Ref<Object>& popup : {newDiaryTaskPopup, completedDiaryTaskPopup}) {
    if (popup && popup->ChildCount() > kHiddenInTitle)
      popup->Child(kHiddenInTitle)->SetLocalScale(Vec3(inTitle ? 0.f : 1.f));
  }
}

void DiaryControl::FinishWhere(const std::function<bool(const DiaryData&)>& completes) {
  // By index, as the list may grow no longer but its tasks change state as it is walked.
  for (size_t i = 0; i < diary.size(); ++i) {
    // A task activated by this call can finish in the same walk if it lies further on: when task 0
    // finishes and activates task 1, and task 1 meets the same condition, the next step finishes
    // it too. One that lies earlier stays active.
    if (diary[i].taskState == TaskState::ACTIVE && completes(diary[i])) FinishDiaryTask(diary[i].taskID);
  }
}

DiaryData* DiaryControl::TaskNumbered(int id) {
  // Tasks are found by their number, not their place in the list; the first match counts, and an
  // unknown number gives null.
  const auto task = std::ranges::find(diary, id, &DiaryData::taskID);
  return task == diary.end() ? nullptr : &*task;
}

void DiaryControl::FinishDiaryTask(int index) {
  DiaryData* task = TaskNumbered(index);
  if (!task) return;
  task->taskState = TaskState::DONE;
  // The popup, the save and the walk over the successors use a copy, so they do not depend on the
  // list's element staying in place.
  const DiaryData done = *task;
  ActivateCompletedTaskPopup(done);
  UpdateDiary(done);
  // The successors come last, so that their popups find the completed one already playing and wait
  // for it. Each one found saves the list again: a task with two successors leads to three saves.
  for (const int next : done.nextTaskToActivate) ActivateDiaryTask(next);
}

void DiaryControl::ActivateDiaryTask(int ID) {
  DiaryData* task = TaskNumbered(ID);
  if (!task) return;
  task->taskState = TaskState::ACTIVE;
  const DiaryData active = *task;
  ActivateNewTaskPopup(active);
  UpdateDiary(active);
}

void DiaryControl::UpdateDiary(const DiaryData& data) {
  SaveDiary();
  if (const auto progress = DiaryProgress::Instance()) progress->UpdateDiaryProgress(data);
}

// Files

void DiaryControl::SetLists() {
  LoadDiary();
  if (const auto progress = DiaryProgress::Instance()) progress->SetLists();
}

void DiaryControl::LoadDiary() {
  // A file that cannot be read gives no tasks, not the list read last, which may be another profile's.
  if (SaveSystem::DoesFileExists(SaveSystem::OwnFile(SaveSystem::kDiaryExtension))) {
    SaveSystem::savedDiary->clear();
    SaveSystem::LoadDiaryData();
    diary = *SaveSystem::savedDiary;
  } else if (SaveSystem::DoesFileExists(SaveSystem::StartingDiaryFile())) {
    SaveSystem::startingDiaryData->clear();
    SaveSystem::LoadStartingDiaryData();
    diary = *SaveSystem::startingDiaryData;
  }
}

void DiaryControl::SaveDiary() { SaveSystem::SaveDiaryData(diary); }

// Popups

void DiaryControl::PopupSetup(Ref<Object> popup, const DiaryData& data) {
  if (!popup) return;
  if (const auto clip = popup->Get<ClipPlayer>()) {
    // A clip still running from an earlier task is stopped first, so that the new name comes with
    // a fresh start of the animation.
    clip->Stop();
    clip->Play();
  }
  if (popup->ChildCount() > kNameLabel) SetTextOf(popup->Child(kNameLabel), data.taskName);
}

void DiaryControl::ActivateNewTaskPopup(const DiaryData& data) { StartRoutine(AnimationDelay(data)); }
void DiaryControl::ActivateCompletedTaskPopup(const DiaryData& data) { PopupSetup(completedDiaryTaskPopup, data); }

void DiaryControl::Initialise() {
  onLoadScene = onUnloadScene = false;
  loadedScene.clear();
  unloadedScene.clear();
}

// The data is taken by value because the routine can outlive its caller, whose copy of the task is
// gone once the first wait begins.
Routine DiaryControl::AnimationDelay(DiaryData data) {
  if (IsPlaying(completedDiaryTaskPopup)) {
    co_await Seconds(kPopupTime);
    // Two tasks activated together both wait 2.2 seconds; the first then starts the popup, and the
    // second finds it playing and waits again, to appear after about 4.4 seconds.
    if (IsPlaying(newDiaryTaskPopup)) co_await Seconds(kPopupTime);
  }
  PopupSetup(newDiaryTaskPopup, data);
}

// The window

void DiaryControl::OpenDiary() {
  // The diary stays shut while the hand holds something.
  if (HandControl::IsHolding()) return;
  ChangePageAnimation(0);
  Owner().SetLocalScale(Vec3(1));
}

void DiaryControl::CloseDiary() { Owner().SetLocalScale(Vec3(0)); }

void DiaryControl::SwapDiaryPage(int step) {
  // The step is relative, and the result is kept within the first and last page: with a highest
  // page of 2, a step of 1 from page 2 stays on 2.
  ChangePageAnimation(std::clamp(currentPageNumber + step, 0, maxPageNumber));
}

void DiaryControl::ChangePageAnimation(int step) {
  // Here the step is the page to show, counted from 0, and not a distance from the current one.
  currentPageNumber = step;
  if (page) {
    const Vec3 at = page->LocalPosition();
    // All pages lie side by side on one strip, which moves left by one page width for each page;
    // page 2 sits at minus two widths.
    page->SetLocalPosition({-kPageWidth * static_cast<float>(step), at.y, at.z});
  }
  CheckPages();
}

void DiaryControl::CheckPages() {
  // This is the highest page index, not a count of pages. Whole division gives 0 while the strip
  // holds fewer than kEntriesPerPage entries, and then both arrows are hidden.
  maxPageNumber = page ? page->ChildCount() / kEntriesPerPage : 0;
  const bool onFirst = currentPageNumber <= 0;
  const bool onLast = currentPageNumber >= maxPageNumber;
  SetActiveIfSet(pageLeftButton, maxPageNumber > 0 && !onFirst);
  SetActiveIfSet(pageRightButton, maxPageNumber > 0 && !onLast);
}

}  // namespace game
