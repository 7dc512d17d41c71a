#include "desktop/ui/diary/diary_progress.h"

#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_control.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(DiaryProgress, Component, FIELDS(completedTaskColor),
         ACTIONS(SetLists, LoadTaskLists, ListsStartingValues, CreateStartingGraphic, ClearDiaryGraphic, JoinTasks,
                 SaveTaskLists));

namespace {

using records::DiaryProgressData;
using records::TaskState;

// An entry's first child is a toggle whose second child names the task; its second child describes it.
constexpr int kTick = 0;
constexpr int kNameLabel = 1;
constexpr int kDescription = 1;

Ref<Toggle> TickOf(const Object& entry) {
  return entry.ChildCount() > kTick ? entry.Child(kTick)->Get<Toggle>() : nullptr;
}

Ref<Object> NameLabelOf(const Object& entry) {
  const Ref<Object> tick = entry.ChildCount() > kTick ? entry.Child(kTick) : nullptr;
  return tick && tick->ChildCount() > kNameLabel ? tick->Child(kNameLabel) : nullptr;
}

Ref<Object> DescriptionOf(const Object& entry) {
  return entry.ChildCount() > kDescription ? entry.Child(kDescription) : nullptr;
}

void Tint(const Ref<Object>& label, Color color) {
  if (const auto text = ComponentOf<Text>(label)) text->SetColor(color);
}

/// Just behind the last entry that is not ticked. An active entry that is on its way out still counts, so that a
/// task done just now lands behind those that stay active.
int PlaceBehindActive(const Object& page) {
  int place = 0;
  for (int i = 0; i < page.ChildCount(); ++i) {
    const auto tick = TickOf(*page.Child(i));
    if (tick && !tick->isOn) place = i + 1;
  }
  return place;
}

DiaryProgressData RecordOf(const records::DiaryData& task) {
  return {.taskName = task.taskName, .taskDescription = task.taskDescription, .taskState = task.taskState};
}

Ref<Object> Page() {
  const auto diary = DiaryControl::Instance();
  return diary ? diary->page : nullptr;
}

}  // namespace

Routine DiaryProgress::SetListsAtEndOfFrame() {
  co_await EndOfFrame();
  SetLists();
}

void DiaryProgress::SetLists() {
  activeTasks.clear();
  completedTasks.clear();
  allUnlockedTasks.clear();
  LoadTaskLists();
}

void DiaryProgress::LoadTaskLists() {
  if (SaveSystem::DoesFileExists(SaveSystem::OwnFile(SaveSystem::kDiaryProgressExtension))) {
    // As the diary's own list: a file that cannot be read gives no entries, not another profile's.
    SaveSystem::allUnlockedTasks->clear();
    SaveSystem::LoadDiaryProgress();
    allUnlockedTasks = *SaveSystem::allUnlockedTasks;
  } else {
    ListsStartingValues();
  }
  for (const DiaryProgressData& task : allUnlockedTasks) {
    if (task.taskState == TaskState::ACTIVE) activeTasks.push_back(task);
    if (task.taskState == TaskState::DONE) completedTasks.push_back(task);
  }
  CreateStartingGraphic();
}

void DiaryProgress::ListsStartingValues() {
  const auto diary = DiaryControl::Instance();
  if (!diary) return;
  for (const records::DiaryData& task : diary->diary) {
    if (task.taskState == TaskState::ACTIVE) allUnlockedTasks.push_back(RecordOf(task));
  }
}

void DiaryProgress::CreateStartingGraphic() {
  ClearDiaryGraphic();
  const auto isDone = [](const DiaryProgressData& task) { return task.taskState == TaskState::DONE; };
  for (const DiaryProgressData& task : allUnlockedTasks) {
    if (!isDone(task)) UpdateGraphics(task);
  }
  // Each done entry goes on top of the done ones, as it does when the task is done, so they are added oldest first
  // and show newest first, as before.
  for (const DiaryProgressData& task : allUnlockedTasks | std::views::reverse) {
    if (isDone(task)) UpdateGraphics(task);
  }
}

void DiaryProgress::ClearDiaryGraphic() {
  if (const Ref<Object> page = Page()) {
    for (const Ref<Object>& entry : page->Children()) engine::Destroy(entry);
  }
}

void DiaryProgress::UpdateGraphics(const DiaryProgressData& data) {
  const auto diary = DiaryControl::Instance();
  if (!diary || !diary->page || !diary->diaryTaskTemplate) return;
  const Ref<Object> entry = Instantiate(diary->diaryTaskTemplate, diary->page);
  entry->SetName(data.taskName);
  SetTextOf(NameLabelOf(*entry), data.taskName);
  SetTextOf(DescriptionOf(*entry), data.taskDescription);
  const bool done = data.taskState == TaskState::DONE;
  if (const auto tick = TickOf(*entry)) tick->SetIsOn(done);
  entry->SetSiblingIndex(done ? PlaceBehindActive(*diary->page) : 0);
  if (done) {
    Tint(NameLabelOf(*entry), completedTaskColor);
    Tint(DescriptionOf(*entry), completedTaskColor);
  }
  diary->CheckPages();
}

void DiaryProgress::UpdateDiaryProgress(const records::DiaryData& data) {
  const DiaryProgressData record = RecordOf(data);
  switch (data.taskState) {
    case TaskState::ACTIVE:
      activeTasks.insert(activeTasks.begin(), record);
      break;
    case TaskState::DONE:
      ConvertActiveToCompleted(record);
      completedTasks.insert(completedTasks.begin(), record);
      break;
    case TaskState::LOCKED:
      return;
  }
  UpdateGraphics(record);
  JoinTasks();
}

void DiaryProgress::ConvertActiveToCompleted(const DiaryProgressData& data) {
  // Every record of the task goes, also one that follows another: a task activated twice is listed twice.
  std::erase_if(activeTasks, [&](const DiaryProgressData& task) { return task.taskName == data.taskName; });
  if (const Ref<Object> page = Page()) {
    for (const Ref<Object>& entry : page->Children()) {
      if (entry->Name() == data.taskName) engine::Destroy(entry);
    }
  }
}

void DiaryProgress::JoinTasks() {
  allUnlockedTasks = activeTasks;
  allUnlockedTasks.insert(allUnlockedTasks.end(), completedTasks.begin(), completedTasks.end());
  SaveTaskLists();
}

void DiaryProgress::SaveTaskLists() { SaveSystem::SaveDiaryProgress(allUnlockedTasks); }

}  // namespace game
