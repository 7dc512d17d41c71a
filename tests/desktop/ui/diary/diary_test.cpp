/*
 * Plays the diary in the orchard and in small rooms written here, and compares what the page
 * lists, what the popups announce and what the profile's files hold. Picking things up, using them
 * and entering scenes change the state of tasks; the diary then saves them, rebuilds its entries
 * and queues popups. The lists in SaveSystem are static and shared by the diary and the helpers
 * here, so a helper clears one before reading a file into it. The profile is chosen in the
 * preparation because the diary reads its files as the scene starts.
 */
#include "desktop/ui/diary/diary_control.h"

#include "desktop/doubles.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_progress.h"
#include "engine/animation/clip_player.h"
#include "engine/storage/files.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "interaction/room.h"

namespace game {
namespace {

using namespace support;
using records::TaskState;
using testing::ElementsAre;
using testing::Pair;

Ref<DiaryControl> Diary() { return DiaryControl::Instance(); }

// The name a popup shows at the moment; it is empty as long as that popup has had nothing to
// announce.
std::string Announced(std::string_view popup) { return Find<Text>(fmt::format("Popups/{}/Name", popup))->text; }

/// The entries as listed, each with whether its tick shows.
std::vector<std::pair<std::string, bool>> Entries() {
  std::vector<std::pair<std::string, bool>> entries;
  for (const Ref<Object>& entry : Diary()->page->Children()) {
    // Entries that were destroyed when the list was rebuilt can still be among the children, so
    // they are left out. The tick belongs to the toggle on the entry's first child.
    if (entry->IsAlive()) entries.emplace_back(entry->Name(), entry->Child(0)->Get<Toggle>()->checkmark->IsActive());
  }
  return entries;
}

// The states in the order of the diary's tasks, read from the file. The list is emptied first, so
// a failed read gives an empty result and not the states of an earlier one.
std::vector<TaskState> StatesOnDisk() {
  SaveSystem::savedDiary->clear();
  SaveSystem::LoadDiaryData();
  std::vector<TaskState> states;
  for (const records::DiaryData& task : *SaveSystem::savedDiary) states.push_back(task.taskState);
  return states;
}

// The window is shut by its scale and not by switching it off, so asking whether it is active
// would not tell.
bool IsOpen() { return Diary()->Owner().LocalScale().x == 1; }

void ChooseAda() {
  MenuOptions::lastPlayedProfile = "Ada";
  SaveSystem::CreateDirectory("Ada");
}

TEST(Diary, TasksAreDoneByWhatTheyWaitForAndAnnouncedInTurn) {
  using enum TaskState;
  Player player = OnDesktopIn("01_04_orchard", {.prepare = ChooseAda});
  // Entering the orchard is itself what the first task waits for, so it is done before the player
  // touches anything.
  EXPECT_EQ(Announced("TaskDone"), "Explore the orchard");
  EXPECT_TRUE(Find<ClipPlayer>("Popups/TaskDone")->IsPlaying());
  player.Wait(0.5f);
  player.Screenshot("diary_popup");
  player.Wait(1.6f);
  // The popups take turns. After 0.5 + 1.6 = 2.1 seconds the first still holds the others back, at
  // 2.3 the next one has its name, and 2.2 seconds later the third has followed.
  EXPECT_EQ(Announced("NewTask"), "");
  player.Wait(0.2f);
  EXPECT_EQ(Announced("NewTask"), "Peek through the fence");
  player.Wait(2.2f);
  EXPECT_EQ(Announced("NewTask"), "Pick up an apple");
  // One state for each task in the diary's order: explore, peek, pick, feed. Finishing the first
  // has activated the two after it.
  EXPECT_THAT(StatesOnDisk(), ElementsAre(DONE, ACTIVE, ACTIVE, LOCKED));
  // Active tasks stand above the ticked ones; the locked one is not listed.
  EXPECT_THAT(Entries(), ElementsAre(Pair("Peek through the fence", false), Pair("Pick up an apple", false),
                                     Pair("Explore the orchard", true)));

  player.Tap("Grass");
  player.WaitForScene("01_04_orchard_ZZ_basket");
  Take(player, "Item_Apple");
  EXPECT_EQ(Announced("TaskDone"), "Pick up an apple");
  Take(player, "Item_Pear");
  player.WaitForScene("01_04_orchard");
  Use(player, "apple", "Dragon");
  EXPECT_EQ(Announced("TaskDone"), "Feed the dragon");
  // Tasks need not be done in order: the second is still active while the third and fourth are
  // done.
  EXPECT_THAT(StatesOnDisk(), ElementsAre(DONE, ACTIVE, DONE, DONE));
  // A task just done goes to the top of the ticked ones, so these read from newest to oldest.
  EXPECT_THAT(Entries(), ElementsAre(Pair("Peek through the fence", false), Pair("Feed the dragon", true),
                                     Pair("Pick up an apple", true), Pair("Explore the orchard", true)));

  player.Restart("01_04_orchard");
  ChooseAda();
  player.Step();
  EXPECT_THAT(StatesOnDisk(), ElementsAre(DONE, ACTIVE, DONE, DONE)) << "the orchard's load was done already";
  const auto asBefore = ElementsAre(Pair("Peek through the fence", false), Pair("Feed the dragon", true),
                                    Pair("Pick up an apple", true), Pair("Explore the orchard", true));
  EXPECT_THAT(Entries(), asBefore) << "read back from the file";
  // What the title menu does when the same profile is chosen again: the entries are built anew beside the old ones.
  Diary()->SetLists();
  player.Step();
  EXPECT_THAT(Entries(), asBefore);

  player.WaitFor("Knothole");
  player.Tap("Knothole");
  player.WaitForScene("01_04_orchard_ZZ_fence");
  player.Tap("Leave");
  player.WaitForScene("01_04_orchard");
  player.Step();
  // The visit to the fence completes the one task that was left.
  EXPECT_THAT(StatesOnDisk(), ElementsAre(DONE, DONE, DONE, DONE));
  player.Tap("DiaryButton");
  EXPECT_TRUE(IsOpen());
  player.Screenshot("diary");
}

TEST(Diary, ASceneThatCompletesATaskAsItLoadsKeepsTheTasksListedBefore) {
  using enum TaskState;
  const auto earlier = [] {
    ChooseAda();
    // Just the list of unlocked tasks is written, not the states of the diary. "Wake up" is not a
    // task of the orchard, so it can come only from this file.
    SaveSystem::SaveDiaryProgress({{.taskName = "Explore the orchard", .taskState = ACTIVE},
                                   {.taskName = "Wake up", .taskDescription = "Long ago.", .taskState = DONE}});
  };
  Player player = OnDesktopIn("01_04_orchard", {.prepare = earlier});
  player.Step(2);
  // "Explore the orchard" was active in the file and is done by the load: it must appear once,
  // ticked, and not a second time as an active entry.
  EXPECT_THAT(Entries(), ElementsAre(Pair("Peek through the fence", false), Pair("Pick up an apple", false),
                                     Pair("Explore the orchard", true), Pair("Wake up", true)));
  SaveSystem::allUnlockedTasks->clear();
  SaveSystem::LoadDiaryProgress();
  std::vector<std::string> onDisk;
  for (const records::DiaryProgressData& task : *SaveSystem::allUnlockedTasks) onDisk.push_back(task.taskName);
  // The file has the two new tasks the other way round from the page, so the order of one cannot
  // be checked against the other.
  EXPECT_THAT(onDisk, ElementsAre("Pick up an apple", "Peek through the fence", "Explore the orchard", "Wake up"));
}

/// A room whose diary starts with `tasks` active tasks.
Player WithTasks(int tasks) {
  // The text goes through fmt, so literal braces are doubled and the single {} takes the number of
  // tasks. $i counts from 0: with 12 tasks the names run from Task 0 to Task 11.
  const std::string room = fmt::format(R"(
  - use: kit/camera
  - use: kit/items
  - use: desktop/interface
  - {{use: kit/thing, name: Key, position: [-2, 0], ItemBehaviour: {{item: items/door_key}}}}
  - use: desktop/diary
    children:
      - name: Window
        DiaryControl:
          diary: [{{repeat: {}, item: {{taskID: $i, taskName: Task $i, taskDescription: Do thing $i., taskState: ACTIVE}}}}])",
                                       tasks);
  Setup setup{.edition = "desktop", .bare = true, .prepare = ChooseAda};
  return Player::InYaml(room, std::move(setup));
}

TEST(Diary, OnePickUpDoesEveryTaskThatWaitsForItAndATaskActivatedTwiceIsDoneOnce) {
  using enum TaskState;
  // Tasks 1 and 2 both wait for Key and both name task 3 as the next, so one pick-up activates
  // task 3 twice.
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: kit/items
  - use: desktop/interface
  - {use: kit/thing, name: Key, position: [-2, 0], ItemBehaviour: {item: items/door_key}}
  - {use: kit/thing, name: Letter, position: [2, 0], ItemBehaviour: {item: items/sealed_letter}}
  - use: desktop/diary
    children:
      - name: Window
        DiaryControl:
          diary:
            - {taskID: 1, taskName: Find the key, taskState: ACTIVE, clickOnItem: true, clickedItem: Key, nextTaskToActivate: [3]}
            - {taskID: 2, taskName: Hear the rumour, taskState: ACTIVE, clickOnItem: true, clickedItem: Key, nextTaskToActivate: [3]}
            - {taskID: 3, taskName: Read the letter, clickOnItem: true, clickedItem: Letter}
            - {taskID: 4, taskName: Post the reply})",
                                 {.edition = "desktop", .bare = true, .prepare = ChooseAda});
  Take(player, "Key");
  EXPECT_THAT(StatesOnDisk(), ElementsAre(DONE, DONE, ACTIVE, LOCKED));
  Take(player, "Letter");
  EXPECT_THAT(StatesOnDisk(), ElementsAre(DONE, DONE, DONE, LOCKED));
  player.Step();
  // A second activation must not leave a second entry: "Read the letter" is listed once, and the
  // locked fourth task not at all.
  EXPECT_THAT(Entries(),
              ElementsAre(Pair("Read the letter", true), Pair("Hear the rumour", true), Pair("Find the key", true)));
  SaveSystem::LoadDiaryProgress();
  EXPECT_EQ(std::ranges::count(*SaveSystem::allUnlockedTasks, ACTIVE, &records::DiaryProgressData::taskState), 0)
      << "no record of the letter stays active";

  // A task done without ever being active has no entry to replace; it still goes first among the done ones, as in
  // the file, and stays there when the entries are built again from it.
  Diary()->FinishDiaryTask(4);
  player.Step();
  const auto newestFirst = ElementsAre(Pair("Post the reply", true), Pair("Read the letter", true),
                                       Pair("Hear the rumour", true), Pair("Find the key", true));
  EXPECT_THAT(Entries(), newestFirst);
  // Builds the entries again from the file, which shows that the order on the page was also the
  // order saved.
  Diary()->SetLists();
  player.Step();
  EXPECT_THAT(Entries(), newestFirst);
}

TEST(Diary, AProfileWhoseFilesCannotBeReadGetsNoTasksOfTheProfileReadBefore) {
  using enum TaskState;
  Player player = WithTasks(2);
  player.Step(2);
  // Bea's lists were the last to be read; Ada's files are spoilt.
  SaveSystem::savedDiary = {{.taskID = 7, .taskName = "Bea's task", .taskState = ACTIVE}};
  SaveSystem::allUnlockedTasks = {{.taskName = "Bea's task", .taskState = ACTIVE}};
  // Both files are spoilt, since the states and the unlocked tasks are read separately, and either
  // read could leave Bea's list standing. The assertion stops the test if a file could not be
  // written, as the old one would then be read.
  for (const std::string_view extension : {SaveSystem::kDiaryExtension, SaveSystem::kDiaryProgressExtension})
    ASSERT_TRUE(WriteFile(SaveSystem::OwnFile(extension), "\x01 not a diary"));
  Diary()->SetLists();
  player.Step();
  // Empty means that the two tasks the room was made with are gone as well, not just that Bea's
  // did not come in.
  EXPECT_TRUE(Diary()->diary.empty());
  EXPECT_THAT(Entries(), testing::IsEmpty());
}

TEST(Diary, ElevenEntriesMakeASecondPage) {
  // The two sides of the limit: ten entries fill one page, and the eleventh needs another.
  for (const int tasks : {10, 11}) {
    Player player = WithTasks(tasks);
    player.WaitFor("DiaryButton");
    player.Tap("DiaryButton");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(IsShown("PageLeft")) << tasks;
    EXPECT_EQ(IsShown("PageRight"), tasks == 11) << tasks;
  }
}

TEST(Diary, PagesStopAtEitherEndAndTheDiaryOpensAtTheFirst) {
  Player player = WithTasks(12);
  const Ref<Object> page = Diary()->page;
  player.WaitFor("DiaryButton");
  player.Tap("DiaryButton");
  // Turning pages moves the page object sideways, so its height is remembered and must come back
  // unchanged in both positions.
  const float y = page->LocalPosition().y;
  player.Screenshot("diary_first_page");
  player.Tap("PageRight");
  EXPECT_EQ(Diary()->currentPageNumber, 1);
  // The page slides left by one page width for each page turned: x is 0 on page 0 and -kPageWidth
  // on page 1.
  EXPECT_EQ(page->LocalPosition(), Vec3(-DiaryControl::kPageWidth, y, 0));
  EXPECT_TRUE(IsShown("PageLeft") && !IsShown("PageRight"));
  // The first task was listed first, and so went furthest down.
  EXPECT_NEAR(Target("Task 0").Middle().x, Target("Viewport").Middle().x, 1);
  player.Screenshot("diary_second_page");
  // The arrow is hidden on the last page, so the step beyond the end is asked for directly; the
  // number must stay at 1, as 12 entries make two pages.
  Diary()->SwapDiaryPage(1);
  EXPECT_EQ(Diary()->currentPageNumber, 1);

  player.Tap("Window/Close");
  EXPECT_FALSE(IsOpen());
  player.Tap("DiaryButton");
  // The diary was closed on page 1, and opening it sets both the number and the position back to
  // the first.
  EXPECT_EQ(Diary()->currentPageNumber, 0);
  EXPECT_EQ(page->LocalPosition(), Vec3(0, y, 0));
  EXPECT_TRUE(!IsShown("PageLeft") && IsShown("PageRight"));
  Diary()->SwapDiaryPage(-1);
  EXPECT_EQ(Diary()->currentPageNumber, 0);
}

TEST(Diary, ItStaysShutWhileAnItemIsHeldAndDressesItsPopupsForTheTitle) {
  Player player = WithTasks(1);
  Take(player, "Key");
  player.Tap(SlotOf("door_key"));
  ASSERT_TRUE(HandControl::IsHolding());
  // A press anywhere lets the item go, so only a call that is not a click finds the hand full.
  Diary()->OpenDiary();
  EXPECT_FALSE(IsOpen());

  // Looks among inactive objects too, since the popup need not be showing when its icon is
  // measured.
  const auto icon = [] { return FindObject("Popups/NewTask/Icon", Inactive::Include)->LocalScale().x; };
  Scenes::Load("00_00_Main_Menu-mob", LoadMode::Additive);
  player.Step(2);
  // With the title menu loaded, the popups are drawn on layer 8 and the icon is hidden by a scale
  // of 0; a game scene loaded after it brings back layer 5 and a scale of 1.
  EXPECT_EQ(Diary()->popupsCanvas->Layer(), 8);
  EXPECT_EQ(icon(), 0);
  Scenes::Load("01_01_cottageDoor", LoadMode::Additive);
  player.Step(2);
  EXPECT_EQ(Diary()->popupsCanvas->Layer(), 5);
  EXPECT_EQ(icon(), 1);
}

}  // namespace
}  // namespace game
