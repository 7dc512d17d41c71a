// The game manager among the real interface, days and energy.
#include "core/camera/camera_controller.h"
#include "core/map/sprite_addressable.h"
#include "core/profile/profile_stage.h"
#include "engine/services/local/local_analytics.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "support/menus.h"
#include "support/town.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Menu = GameManagerMobile::Menu;
using TaskState = LevelsController::TaskState;

// Starts in the hall, outside the map. Enter goes to the map, and EnterTask goes on from there
// into the current task's minigame, so tests call them in that order.
class GameManager : public Town {
 protected:
  static GameManagerMobile& Manager() { return *GameManagerMobile::Instance(); }
  static UIManagerMobile& Hub() { return *UIManagerMobile::Instance(); }

  // The wait lets a panel finish opening or closing before the next press or check.
  void GoBack() {
    player.PressKey(Key::escape);
    player.Wait(0.6f);
  }

  void EnterTask() {
    StartCurrentTask();
    Arrive(player, "chore");
  }

  /// Scaled seconds from now.
  double SecondsUntil(const std::function<bool()>& condition) {
    // Each call starts its own count, so calls in a row time the stages of one load back to back.
    const double start = Time::Now();
    player.WaitUntil(condition);
    return Time::Now() - start;
  }
};

TEST_F(GameManager, TheBackKeyPausesOnlyWhatCanBePaused) {
  GoBack();
  EXPECT_THAT(OpenMenus(), IsEmpty()) << "neither map nor minigame";

  // Naming the current scene as the main menu is enough to make the back key offer to quit.
  Manager().mainMenuScene = "hall";
  GoBack();
  EXPECT_THAT(OpenMenus(), ElementsAre(Menu::quit));
  GoBack();
  EXPECT_THAT(OpenMenus(), IsEmpty());

  // The second press has to close the menu and also lift the pause; a closed menu over a stopped
  // game would fail here.
  const auto expectPauseAndReturn = [&] {
    GoBack();
    EXPECT_THAT(OpenMenus(), ElementsAre(Menu::pause));
    GoBack();
    EXPECT_TRUE(OpenMenus().empty() && !GameManagerMobile::IsPaused());
  };
  Enter();
  expectPauseAndReturn();
  EnterTask();
  expectPauseAndReturn();

  // Winning puts up the claim button, and from then on the key must not pause.
  player.Tap("Goal");
  player.WaitFor("Claim");
  GoBack();
  EXPECT_THAT(OpenMenus(), IsEmpty()) << "won";
}

TEST_F(GameManager, TheBackKeyIsIgnoredWhileSomethingElseHasTheStage) {
  Enter();
  // The open tasks panel serves as a probe: a press that is heeded closes it, one that is ignored
  // leaves it there.
  player.Tap("OpenTasks");
  const std::map<std::string, std::function<void(bool)>> stages{
      {"load", [](bool on) { Manager().isLoading = on; }},
      {"video", [](bool on) { Hub().playingVideo = on; }},
      {"tutorial", [](bool on) { TutorialManager::isActive = on; }},
      {"save dialogue", [](bool on) { Hub().saveDialogueObject->SetActive(on); }},
      {"cutscene", [](bool on) { CutscenePlayer::Instance()->running = on; }}};
  for (const auto& [name, take] : stages) {
    // Each state is switched on alone and off again, so a failure points to the one named.
    take(true);
    GoBack();
    EXPECT_THAT(OpenMenus(), ElementsAre(Menu::tasks)) << name;
    take(false);
  }
  // This press works, which shows that the earlier ones were held back by the states and not by a
  // dead key.
  GoBack();
  EXPECT_THAT(OpenMenus(), IsEmpty());
}

TEST_F(GameManager, TheBackKeyWorksDownTheStackAndWaitsForAVideoRewardToBeClaimed) {
  Enter();
  TapSoon(player, "OpenPlay");
  Hub().OpenPauseMenu();
  // The stack is now playPanel, pause, newGame. The last has no panel to close here, so the key
  // must drop the entry and leave the two below it.
  GameManagerMobile::PushMenu(Menu::newGame);
  GoBack();
  EXPECT_THAT(OpenMenus(), ElementsAre(Menu::playPanel, Menu::pause)) << "a title's entry without its title";

  Hub().pauseMenu->OpenAdRewardPanel("5", [] {});
  // The reward still has to be claimed, so this press changes nothing. After Yes the next one
  // closes the pause menu as usual.
  GoBack();
  EXPECT_THAT(OpenMenus(), ElementsAre(Menu::playPanel, Menu::pause));
  TapSoon(player, "VideoReward/Sheet/Yes");
  GoBack();
  EXPECT_THAT(OpenMenus(), ElementsAre(Menu::playPanel));
  GoBack();
  EXPECT_TRUE(OpenMenus().empty() && !GameManagerMobile::IsPaused() && player.CanTap("OpenPlay"));
}

TEST_F(GameManager, ThePauseOfAnUnheededBackKeyEndsWithThePanelsButtonOrWithTheScene) {
  Enter();
  EnterTask();
  // The first way out closes the confirmation, so the second round can open it again; the second
  // way leaves the scene, so it has to come last.
  const std::function<void()> waysOut[] = {[&] { player.Tap("ConfirmSkip/Sheet/Close"); },
                                           [] { Manager().LoadScene("hall", true, true); }};
  for (const auto& leave : waysOut) {
    TapSoon(player, "SkipButton");
    GoBack();
    // Without a pause at this point the check after leaving would pass for nothing.
    ASSERT_TRUE(GameManagerMobile::IsPaused());
    leave();
    EXPECT_FALSE(GameManagerMobile::IsPaused());
  }
}

TEST_F(GameManager, ASceneChangeKeepsItsPaceAndBlocksTapsToTheEnd) {
  Enter();
  Manager().loadingScreen = true;
  for (const bool fadeOut : {true, false}) {
    SCOPED_TRACE(fadeOut);
    // The reference turns null when the old scene is unloaded, which marks that moment for the
    // timing below.
    const Ref<CameraController> oldCamera = CameraController::Instance();
    Manager().LoadScene("chore", true, fadeOut);
    if (fadeOut) EXPECT_TRUE(oldCamera->IsBlockerActive());
    // With a fade the stages take 1.2, 0.9, 0.75 and 0.7 seconds, 3.55 in all; without one the
    // first two shrink to 0 and 0.2, which makes 1.65. Taps stay blocked through the last stage
    // although the loading panel has gone.
    EXPECT_NEAR(SecondsUntil([] { return IsShown("Loading"); }), fadeOut ? 1.2 : 0, 0.05);
    EXPECT_NEAR(SecondsUntil([&] { return !oldCamera; }), fadeOut ? 0.9 : 0.2, 0.08);
    EXPECT_NEAR(SecondsUntil([] { return !IsShown("Loading"); }), 0.75, 0.1);
    EXPECT_FALSE(player.CanTap("Goal"));
    // Switched off by hand, so that finding it on again proves that the end of the load gives it
    // back.
    CameraController::cameraPermission->canMove = false;
    EXPECT_NEAR(SecondsUntil([] { return !GameManagerMobile::IsLoadingScene(); }), 0.7, 0.05);
    EXPECT_TRUE(player.CanTap("Goal") && player.CanTap("PauseButton") && CameraController::cameraPermission->canMove);
    // The second round goes from the minigame to itself, and must not leave the first round's
    // interface beside the new one.
    EXPECT_EQ(Hub().minigameUISpawn->ChildCount(), 1);
  }
}

TEST_F(GameManager, ASceneChangeWithoutTheLoadingPanelStillClearsTheMapsPanelsAway) {
  Enter();
  Manager().loadingScreen = false;
  StartCurrentTask();
  EXPECT_FALSE(IsShown("Loading"));
  EXPECT_LT(SecondsUntil([] { return !GameManagerMobile::IsLoadingScene(); }), 0.5);
  EXPECT_TRUE(player.CanTap("Goal") && !IsShown("Map/Counters"));
}

// Only the interface can play the intro; without it the title's play does nothing until the intro has been watched.
TEST_F(GameManager, PlayWithoutTheInterfaceDoesNotSkipTheIntro) {
  Manager().mainScene = "town";
  // An intro not yet watched is what should hold the game in the hall once the interface is gone.
  Saved().VideoWatched = false;
  engine::Destroy(Ref<UIManagerMobile>(UIManagerMobile::Instance()));
  player.Step(1);
  Manager().PlayVideo();
  player.Wait(1);
  EXPECT_FALSE(GameManagerMobile::IsLoadingScene());
  EXPECT_EQ(Scenes::ActiveName(), "hall");
}

TEST_F(GameManager, TheMapOpensWithTheCutsceneThatIsDueOrElseWithItsButtons) {
  // Loads the map and tells whether it opened with a cutscene. This is read on arrival, before
  // AwaitMap, and the play button must be shown exactly when no cutscene runs.
  const auto opensWithCutscene = [&] {
    Manager().mainScene = "town";
    Manager().LoadScene("town", false, false);
    Arrive(player, "town");
    const bool plays = CutscenePlayer::IsRunning();
    EXPECT_NE(IsShown("OpenPlay"), plays);
    AwaitMap();
    return plays;
  };
  // The order matters: the opening plays once and leaves a task open, so the second visit has
  // nothing due. Marking that task skipped makes its cutscene due, and the story moves on to task
  // 2.
  EXPECT_TRUE(opensWithCutscene()) << "the opening";
  EXPECT_FALSE(opensWithCutscene()) << "an open task";
  Days().CurrentTask()->taskState = TaskState::skipped;
  EXPECT_TRUE(opensWithCutscene()) << "a finished task";
  EXPECT_EQ(Days().currentTaskID, 2);
}

TEST_F(GameManager, ALogInDuringPlayCanBringTheCloudsStoryOntoTheMap) {
  Enter();
  // A copy of the present profile taken one task further, with 900 coins to tell it apart from the
  // local one.
  Profile further = Saved();
  further.Coins.Amount = 900;
  further.DaysSys.CurrentTaskId = 2;
  further.DaysSys.Tasks.Task[0] = {.Id = 1, .DayId = 1, .TaskState = TaskState::done, .cutsceneWatched = true};
  further.DaysSys.Tasks.Task[1].TaskState = TaskState::unlocked;
  const Path cloudFile = ProfileStage::Bucket() / "player@example.com.xml";
  CreateFolder(ProfileStage::Bucket());
  WriteFile(cloudFile, ToXml(further, "profile"));

  for (const char* button : {"OpenPause", "OpenOptions", "Connect"}) TapSoon(player, button);
  player.WaitFor("TakeCloud");
  player.Wait(5);
  player.Tap("TakeCloud");
  AwaitMap();
  EXPECT_TRUE(player.CanTap("OpenPlay") && !GameManagerMobile::IsPaused());
  EXPECT_EQ(TextOf("Map/Counters/Coins/Amount"), "900");
  EXPECT_EQ(Days().currentTaskID, 2);
  EXPECT_EQ(Days().ValidateTask(1, 1)->taskState, TaskState::done);
  // Read from the cloud file itself, to show that the less advanced local story was not written
  // over it.
  EXPECT_EQ(FromXml<Profile>(ReadFile(cloudFile).value(), "profile").DaysSys.CurrentTaskId, 2);
}

TEST_F(GameManager, ASkipIsPaidOnceAndReportedOnlyForTheNewestTask) {
  const auto skips = [] { return std::ranges::count(LocalAnalytics::Events(), "select_skip_1_1"); };
  Enter();
  Wallet().SetSkip(5);
  // On the map there is no minigame to skip, so nothing is paid.
  GameManagerMobile::DevSkipMinigame();
  EXPECT_EQ(Wallet().Skip(), 5);

  EnterTask();
  TapSoon(player, "SkipButton");
  TapSoon(player, "ConfirmSkip/Sheet/Yes");
  // The task has been skipped already, so a second skip in the same visit is free: the count goes
  // from 5 to 4 and stays there, in the file as well.
  GameManagerMobile::DevSkipMinigame();
  EXPECT_EQ(LoadRecord<Profile>(XmlSaver::LocalFile())->Skip.Amount, 4);
  EXPECT_EQ(Wallet().Skip(), 4);
  EXPECT_EQ(skips(), 1);

  Enter();
  Manager().LoadScene("chore", false, false);
  Arrive(player, "chore");
  // A new visit to the minigame costs another skip, 4 to 3, but adds no second report for the
  // first task.
  GameManagerMobile::DevSkipMinigame();
  EXPECT_EQ(Wallet().Skip(), 3);
  EXPECT_EQ(skips(), 1);
}

TEST_F(GameManager, APauseNotesTheEnergyWithoutWritingAndResumingAddsWhatWasEarned) {
  // Spending 20 leaves room for the energy earned later in the test.
  Energy().UseEnergy(20);
  player.Wait(1);
  const int energy = Energy().CurrentEnergy();
  const std::optional<std::string> written = ReadFile(XmlSaver::LocalFile());
  player.Minimise(true);
  // The time is noted in the profile in memory; the last check shows that the file stayed as it
  // was before the pause.
  EXPECT_EQ(Saved().Energy.LastCounted, DateTime::Now().ToText());
  // Between two points, so that what a boundary does is left to the energy's own tests.
  WallClock::Advance(610);
  player.Minimise(false);
  player.Step(5);
  // The 610 seconds away are worth five points.
  EXPECT_EQ(Energy().CurrentEnergy(), energy + 5);
  EXPECT_EQ(ReadFile(XmlSaver::LocalFile()), written);
}

TEST_F(GameManager, APauseDuringTheCopyChoiceNotesTheEnergyInThePlayedProfile) {
  Enter();
  CreateFolder(ProfileStage::Bucket());
  WriteFile(ProfileStage::Bucket() / "player@example.com.xml", ToXml(Saved(), "profile"));
  // Holding the profile here keeps it within reach while the loader has none, which is the case as
  // long as the choice is open.
  const std::shared_ptr<Profile> played = XmlLoader::profile.Shared();
  Energy().UseEnergy(20);
  player.Wait(1.5f);
  for (const char* button : {"OpenPause", "OpenOptions", "Connect"}) TapSoon(player, button);
  player.WaitFor("TakeCloud");
  ASSERT_FALSE(XmlLoader::profile);
  // Moves the clock on, so that a time noted earlier could not pass for the one the pause must
  // note.
  WallClock::Advance(30);
  player.Minimise(true);
  EXPECT_EQ(played->Energy.LastCounted, DateTime::Now().ToText());
  EXPECT_EQ(played->Energy.RemainingToNext, Energy().RemainingTimeSeconds());
  player.Minimise(false);
}

TEST_F(GameManager, TheMapGoesOnWithoutATaskPictureThatNeverArrives) {
  Manager().mainScene = "town";
  Manager().LoadScene("town", false, false);
  player.WaitForScene("town");
  const Ref<SpriteAddressable> stuck = Object::Create("Stuck")->Add<SpriteAddressable>();
  // Nothing takes this entry off the list, so only the time limit can let the map go on.
  GameManagerMobile::currentlyLoadingTasksImages->push_back(stuck);
  // The limit of 20 seconds is measured in real time, whatever the game's own time does meanwhile.
  const double start = Time::RealNow();
  player.WaitUntil([] { return Logged("The scene goes on without the tasks' pictures"); });
  EXPECT_NEAR(Time::RealNow() - start, 20, 0.5);
  AwaitMap();
  EXPECT_TRUE(GameManagerMobile::currentlyLoadingTasksImages->empty());
  EXPECT_TRUE(player.CanTap("OpenPlay"));
}

TEST_F(GameManager, AStarEventStartsOnAnyDayOfTheMonthButThatOfItsLastEnd) {
  const Ref<LimitedTimeEventManager> event = Hub().limitedTimeEventManager;
  // Each event here runs out half a second after it begins.
  event->durationHours = 0.5f / 3600;
  event->StartEvent();
  // Reads the state first and then waits a second, so an event that did start also ends on that
  // day and sets the rule for the next call.
  const auto isActiveOn = [&](DateTime day) {
    WallClock::Set(day);
    player.Step(5);
    const bool isActive = event->IsEventActive();
    player.Wait(1);
    return isActive;
  };
  // The event ends on the 4th of March, so it cannot start later that day, nor on the 4th of
  // April, where the day of the month is the same. The 5th is free from midnight.
  EXPECT_TRUE(isActiveOn({2030, 3, 4, 12, 30}));
  EXPECT_FALSE(isActiveOn({2030, 3, 4, 23, 59}));
  EXPECT_FALSE(isActiveOn({2030, 4, 4, 9}));
  EXPECT_TRUE(isActiveOn({2030, 4, 5, 0}));
}

}  // namespace
}  // namespace game
