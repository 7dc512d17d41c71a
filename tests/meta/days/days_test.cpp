/*
 * Plays the story's days and tasks through the town and compares the live task data, the saved
 * rows and the cards on screen. Winning a task marks it done and unlocks the next, and the save
 * follows so that a relaunch resumes there. Cards are lent to list rows from a pool, so a task has
 * one only while its row is visible. Several tests depend on which displays hold a copy of a task
 * and which share its definition, since a copy changes only when it is refreshed.
 */
#include "core/localization/text_object.h"
#include "core/map/sprite_addressable.h"
#include "core/profile/xml_saver.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/days/task_object.h"
#include "meta/days/task_object_loader.h"
#include "story/cutscenes/cutscene.h"
#include "support/town.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/lists/scroll_object_pool.h"

namespace game {
namespace {

using support::IsShown;
using support::Logged;
using testing::ElementsAre;
using enum LevelsController::TaskState;

class Story : public support::Town {
 protected:
  // Reads the first rows in saved order, not by id; at() throws if the save holds fewer than
  // count.
  static std::vector<LevelsController::TaskState> SavedStates(int count) {
    std::vector<LevelsController::TaskState> states;
    for (int i = 0; i < count; ++i) states.push_back(Saved().DaysSys.Tasks.Task.at(i).TaskState);
    return states;
  }

  // Takes the day first, while ValidateTask takes the task first. The result is empty while the
  // task's row has no card.
  static Ref<TaskObject> Card(int day, int task) {
    return ComponentOf<TaskObject>(Days().ValidateTask(task, day)->taskInstance->loadedObject);
  }

  // A win may open a star gift before the map returns, so either ends the wait. It does not wait
  // for the map to settle; callers use AwaitMap when they need that.
  void FinishTask() {
    StartCurrentTask();
    WinAndClaim();
    player.WaitUntil([] { return Scenes::ActiveName() == "town" || IsShown("StarReward"); });
    if (IsShown("StarReward")) player.Tap("StarReward/Sheet/Yes");
  }

  void OpenTasks() {
    player.Tap("OpenTasks");
    player.Wait(0.5f);
  }
};

TEST_F(Story, RunsFromTaskToTaskUntilItIsToBeContinued) {
  Enter();
  // Day 1 has two tasks and day 2 has six. Three wins therefore finish day 1 and the first task of
  // day 2, and the story resumes at day 2, task 2, which is saved row 3.
  EXPECT_EQ(Saved().DaysSys.Tasks.Task.size(), 8u);
  EXPECT_THAT(SavedStates(3), ElementsAre(unlocked, locked, locked));
  for (int task = 0; task < 3; ++task) {
    FinishTask();
    AwaitMap();
  }
  EXPECT_TRUE(Days().IsDayCompleted(Days().GetDay(1)));
  EXPECT_FALSE(Days().IsDayCompleted(Days().GetDay(2)));
  EXPECT_EQ(Saved().DaysSys.FinishedDialogueWithoutSkip, 1);

  Relaunch();
  Enter();
  EXPECT_EQ(std::pair(Days().currentDayID, Days().currentTaskID), std::pair(2, 2));
  EXPECT_THAT(SavedStates(5), ElementsAre(done, done, done, unlocked, locked));
  FinishTask();
  player.WaitFor("ToBeContinued/Sheet/Yes");
  // The last cutscene is recorded as watched only after the closing panel is dismissed, so leaving
  // the game before that does not count it.
  EXPECT_FALSE(Saved().DaysSys.Tasks.Task[3].cutsceneWatched);
  player.Tap("ToBeContinued/Sheet/Yes");
  player.Step(3);
  EXPECT_TRUE(Saved().DaysSys.Tasks.Task[3].cutsceneWatched);
}

// The wait after a cutscene counts from the end of the frame in which the cutscene ended: with none, the next step
// comes at the end of that same frame.
TEST_F(Story, TheFocusAfterACutsceneEndsAtTheFirstEndOfFrameThatPassesItsDuration) {
  // The duration is zero, yet the panel must not appear within the call itself; one step brings
  // the end of a frame.
  Enter();
  Days().StartRoutine(Days().WaitForFocusOut(0, std::make_shared<Cutscene>(), true));
  EXPECT_FALSE(IsShown("ToBeContinued"));
  player.Step();
  EXPECT_TRUE(IsShown("ToBeContinued"));
}

TEST_F(Story, ADayEndedByASkipDoesNotCountAsWatchedAndUnknownTasksAreIgnored) {
  Enter();
  Days().isSkipped = true;
  // Day 9 does not exist. The flag staying true shows that the call ends before it changes
  // anything, whereas the valid call below uses the flag up.
  Days().ActivateTask(9, 1);
  EXPECT_TRUE(Days().isSkipped);
  Days().ActivateTask(2, 1);
  EXPECT_FALSE(Days().isSkipped);
  EXPECT_EQ(Saved().DaysSys.FinishedDialogueWithoutSkip, 0);
  player.Wait(1);
  EXPECT_EQ(support::Find<Text>("NewTask/Task")->text, "Errand 1");
  player.Screenshot("new_task");
  const TaskObject& playPanel = *UIManagerMobile::Instance()->playPanelTaskObject;
  EXPECT_EQ(playPanel.taskTextUI->text, "Errand 1");
  EXPECT_EQ(playPanel.taskHeaderTextUI->text, "2") << "the play panel names the day of its new task";
}

TEST_F(Story, AProfileOfAnotherVersionKeepsItsRowsAndGainsTheNewOnes) {
  // Each row gives the task, then its day. Two of the three rows match the eight defined tasks, so
  // six are added: 3 + 6 = 9. The unknown row 7, 7 keeps its place, and new rows follow it as
  // locked.
  Saved().DaysSys = {1, 2, true, {{{1, 1, done, true}, {2, 1, unlocked}, {7, 7, done}}}};
  Enter();
  EXPECT_TRUE(Logged("Current day tasks count and saved tasks count doesn't match! 8 : 3"));
  EXPECT_EQ(Saved().DaysSys.Tasks.Task.size(), 9u);
  EXPECT_THAT(SavedStates(4), ElementsAre(done, unlocked, done, locked));
  EXPECT_EQ(Days().ValidateTask(1, 1)->taskState, done);
}

TEST_F(Story, ANewGameForgetsTheOldOneAndAnUnloadedStoryIsNeverSavedOver) {
  Enter();
  FinishTask();
  AwaitMap();
  // Without Enter the story is not loaded after this relaunch, so saving now must leave the stored
  // progress untouched.
  Relaunch();
  Days().SaveData(true);
  player.Step(3);
  EXPECT_THAT(SavedStates(2), ElementsAre(done, unlocked));

  Enter();
  XmlLoader::Instance()->CreateLocalSave();
  GameManagerMobile::Instance()->ReloadSave();
  player.Step(10);
  AwaitMap();
  EXPECT_THAT(SavedStates(2), ElementsAre(unlocked, locked));
  // Reloading within the scene must rebuild the rows, not add eight more to those already there.
  EXPECT_EQ(UIManagerMobile::Instance()->tasksContentHolder->Owner().ChildCount(), 8);
}

TEST_F(Story, CardsShowTheirStateAndOnlyRowsOnTheScreenHaveOne) {
  Saved().DaysSys = {2, 1, true, {{{1, 1, done, true}, {2, 1, skipped, true}, {1, 2, unlocked}}}};
  Enter();
  OpenTasks();
  player.Screenshot("task_list");
  EXPECT_TRUE(Card(1, 2)->skippedBanner->IsActive());
  EXPECT_EQ(Card(2, 1)->taskImageUI->sprite->Name(), "bread");
  EXPECT_EQ(Card(2, 1)->energyCountUI->text, "10");
  EXPECT_EQ(Card(2, 1)->taskHeaderTextUI->text, "2");
  const auto header = Card(2, 1)->taskHeaderTextUI->Owner().GetOrAdd<TextObject>();
  header->localizationKey = "day_heading";
  Card(2, 1)->SetupTaskObject();
  EXPECT_EQ(header->localizationKey, "day_heading") << "the day's number keeps the heading's own key";
  EXPECT_EQ(Card(2, 2)->diffTxt->text, "Locked");
  // A locked card has no picture and no usable button, and the last task has no card at all
  // because its row is off the screen.
  EXPECT_FALSE(Card(2, 2)->taskImageUI->sprite || player.CanTap(Card(2, 2)->playBtnUI) || Card(2, 6));

  player.Drag(Card(2, 2), support::Target::AtPixel({0, 300}));
  player.Wait(2);
  EXPECT_TRUE(Card(2, 6) && !Card(1, 1));
  UIManagerMobile::Instance()->tasksScrollRect->SetHorizontalPosition(0);
  player.Wait(0.2f);
  EXPECT_EQ(Card(1, 1)->taskTextUI->text, "Chore 1");
  EXPECT_EQ(Card(1, 1)->taskImageUI->sprite->Name(), "key");

  player.Tap(Card(1, 1)->playBtnUI);
  player.WaitForScene("chore");
  EXPECT_EQ(std::pair(Days().playingDayID, Days().playingTaskID), std::pair(1, 1));
  // Playing a finished task again costs the usual 10: 100 - 10 = 90.
  EXPECT_EQ(Energy().CurrentEnergy(), 90);
}

// A card is painted before its picture arrives. With no picture loaded yet, as on a card that a row of the list has
// just borrowed, an unlocked one shows its picture's place at once, and the others stay as they were.
TEST_F(Story, OnlyAnUnlockedCardShowsItsPictureBeforeItArrives) {
  Enter();
  TaskObject& card = *UIManagerMobile::Instance()->playPanelTaskObject;
  for (const auto [state, shown] : {std::pair(done, false), std::pair(unlocked, true), std::pair(skipped, true)}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Works on a copy, so the changed state reaches this card but not the story's own definition.
    TaskData task = *card.taskData;
    task.taskState = state;
    card.taskData = ShownTask(task);
    DestroyNow(card.Get<SpriteAddressable>());
    // The image starts hidden for done and unlocked and visible for skipped. Only unlocked should
    // change it, which gives the expected false, true, true. Destroying the loader above keeps an
    // earlier picture from deciding the result.
    card.taskImageUI->SetEnabled(state == skipped);
    card.UpdateTaskObject();
    EXPECT_EQ(card.taskImageUI->Enabled(), shown);
    player.Step(3);
    EXPECT_TRUE(card.taskImageUI->Enabled() && card.taskImageUI->sprite);
  }
}

// A card's picture goes through the loader it was given, else through the one it carries; only a loader that it has to
// add for itself is set apart from the map's.
TEST_F(Story, ACardLoadsItsPictureThroughTheLoaderItHas) {
  // Three sources are tried in turn: a loader handed to the card, one on the card itself, and
  // none. Destroying each before the next call makes GetTaskImage fall through to the following
  // source.
  Enter();
  TaskObject& card = *UIManagerMobile::Instance()->playPanelTaskObject;
  DestroyNow(card.Get<SpriteAddressable>());
  const Ref<SpriteAddressable> given = card.taskImageUI->Owner().Add<SpriteAddressable>();
  given->isOnMap = false;
  card.addressableLoad = given;
  card.taskImageUI->sprite = nullptr;
  card.GetTaskImage();
  player.Step(3);
  EXPECT_FALSE(card.Get<SpriteAddressable>());
  EXPECT_TRUE(card.taskImageUI->sprite);
  EXPECT_EQ(given->atlasedSpriteName, card.taskData->taskSpriteName);

  DestroyNow(given);
  const Ref<SpriteAddressable> carried = card.Owner().Add<SpriteAddressable>();
  card.GetTaskImage();
  EXPECT_EQ(card.addressableLoad, carried);
  EXPECT_TRUE(carried->isOnMap);

  DestroyNow(carried);
  card.GetTaskImage();
  ASSERT_TRUE(card.addressableLoad);
  EXPECT_EQ(card.addressableLoad, card.Get<SpriteAddressable>());
  EXPECT_FALSE(card.addressableLoad->isOnMap);
}

TEST_F(Story, ANewTaskReachesItsAnnouncementButNotTheCopiesOfThePlayPanelAndARefreshedRow) {
  Enter();
  OpenTasks();
  // Refreshing the rows before the activation gives them copies of the old state. That is why the
  // card of task 2 still shows its locked banner after the play panel has caught up.
  Days().UpdateTasks();
  Days().ActivateTask(1, 2);
  // Until the save after it gives the play panel a copy of the new task.
  const TaskObject& playPanel = *UIManagerMobile::Instance()->playPanelTaskObject;
  EXPECT_EQ(playPanel.taskData->taskID, 1);
  EXPECT_EQ(playPanel.taskTextUI->text, "Chore 1");
  player.Step(2);
  EXPECT_EQ(playPanel.taskData->taskID, 2);
  EXPECT_TRUE(Card(1, 2)->lockedBanner->IsActive());

  // A change to the definition shows at once in the announcement, which proves that it shares the
  // data instead of copying it.
  TaskData& definition = *Days().ValidateTask(2, 1);
  definition.taskState = done;
  EXPECT_EQ(ComponentOf<TaskObject>(UIManagerMobile::Instance()->newTaskPanel)->taskData->taskState, done);
}

TEST_F(Story, RowsSurviveAPoolThatIsTooSmallOrRefilled) {
  Enter();
  const auto pool = UIManagerMobile::Instance()->tasksListPool;
  // With a single card, the first row gets it and the second goes without.
  pool->poolSize = 1;
  pool->LoadObjects();
  OpenTasks();
  EXPECT_TRUE(Card(1, 1) && !Card(1, 2));
  // Refills the pool while its only card is lent to a row. Updating, activating and closing must
  // all cope with that, and afterwards the pool yields exactly one card, not two.
  pool->LoadObjects();
  player.Step();
  Days().UpdateTasks();
  Days().ActivateTask(1, 2);
  player.Tap("Tasks/Sheet/Close");
  EXPECT_TRUE(pool->GetPoolObject());
  EXPECT_FALSE(pool->GetPoolObject());
}

TEST_F(Story, WithoutEnergyATaskDoesNotStart) {
  Enter();
  // Leaves 5, less than the 10 a task costs. The refusal must neither take those 5 nor begin to
  // load a scene.
  Energy().UseEnergy(95);
  player.Tap("OpenPlay");
  player.Wait(1.2f);
  player.Screenshot("play_panel");
  player.Tap("PlayEasy");
  EXPECT_TRUE(IsShown("LowEnergy"));
  EXPECT_FALSE(GameManagerMobile::IsLoadingScene());
  EXPECT_EQ(Energy().CurrentEnergy(), 5);
}

}  // namespace
}  // namespace game
