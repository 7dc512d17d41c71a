/*
 * Drives the cheats panel by taps and typing in a running town, then checks the console line, the
 * active scene and the game state that follow. The fixture opens the panel before each test body
 * runs, and the helpers fill its fields and read back its answers. Cheats that change the scene
 * must respect what is going on: a load, a running cutscene or a level missing from the list makes
 * them do nothing. Two tests also look at the panel itself, at a duplicate controller and at taps
 * during its slide.
 */
#include "core/developer/cheats_controller.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text_input.h"
#include "support/log_watch.h"
#include "support/town.h"

namespace game {
namespace {

using support::Find;

class Cheats : public support::Town {
 protected:
  Cheats() { Open(); }

  // Leaves a closed panel open in spite of the second tap. The wait has to outlast the slide, so a
  // test that lengthens animationDuration must put it back before calling this.
  void Open() {
    player.Tap("CheatsTab");
    player.Tap("CheatsTab");
    player.Wait(0.6f);
    EXPECT_EQ(Find<Text>("CheatsTab/Label")->text, "Close Cheats");
  }

  // Clears the field first, so the typed text is all it holds. An empty text therefore leaves the
  // field empty.
  void Fill(const char* field, const std::string& text) {
    Find<TextInput>(field)->SetText("");
    player.Tap(field);
    player.Type(text);
  }

  // Reads the console straight after the tap with no wait, so it suits only commands that answer
  // at once.
  std::string Command(const char* button) {
    player.Tap(button);
    return Find<Text>("Console")->text;
  }
};

TEST_F(Cheats, FillTheWallet) {
  const int coins = Wallet().Coins();
  // Coins are compared with what the wallet held, while energy and stars rely on the starting
  // values of 100 and 0. Taking 5 stars from 3 stops at 0, yet the message still names the 5 asked
  // for.
  EXPECT_EQ(Command("AddCoins"), fmt::format("Coins added: 100, Current Coins: {}", coins + 100));
  EXPECT_EQ(Command("AddEnergy"), "Energy added: 50, Current energy: 150");
  EXPECT_EQ(Command("AddStars"), "Stars added: 3, Current Stars: 3");
  EXPECT_EQ(Command("RemoveStars"), "Stars removed: 5, Current Stars: 0");
  player.Screenshot("cheats");
}

TEST_F(Cheats, GoToALevelByNumberOrFromTheList) {
  // The third text is what the field holds afterwards: "9" is a number without a level and is
  // cleared, while "two" stays to be corrected.
  const std::array<std::string, 3> answers[] = {{"", "Please enter level number!", ""},
                                                {"two", "ERROR: level number is invalid", "two"},
                                                {"9", "Entered level doesn't exist!", ""},
                                                {"2", "Current level successfully changed!", "2"}};
  for (const auto& [typed, answer, left] : answers) {
    Fill("LevelNumber", typed);
    EXPECT_EQ(Command("SetCurrentLevel"), answer);
    EXPECT_EQ(Find<TextInput>("LevelNumber")->text, left);
  }
  // The last row chose level 2, which is the scene "chore"; the list's entry then leads to "hall"
  // without a number.
  player.Tap("PlayCurrentLevel");
  player.WaitForScene("chore");
  player.Wait(0.6f);
  Open();
  player.Tap("CheatLevels/Viewport/Content/Level");
  player.WaitForScene("hall");
}

TEST_F(Cheats, ASecondPanelGoesAndLeavesTheFirstAlone) {
  const auto first = CheatsController::Instance();
  Object::Create("Spare")->Add<CheatsController>();
  // The duplicate has no list of its own, hence the second log line. Two entries in the first
  // panel's list show that nothing was added to it again.
  player.Step();
  EXPECT_EQ(CheatsController::Instance(), first);
  EXPECT_FALSE(support::IsShown("Spare"));
  EXPECT_TRUE(support::Logged("CheatsController already exists!"));
  EXPECT_TRUE(support::Logged("sceneListObject or sceneListContent is null!"));
  EXPECT_EQ(first->sceneListContent->ChildCount(), 2);
}

TEST_F(Cheats, TheTabIsDeafWhileThePanelSlides) {
  // Slow enough that a second tap lands on the moving tab.
  const auto cheats = CheatsController::Instance();
  cheats->animationDuration = 2;
  player.Tap("CheatsTab");
  player.Tap("CheatsTab");
  EXPECT_FALSE(support::IsShown("Commands") || support::IsShown("CheatLevels"));
  player.Wait(2.2f);
  cheats->animationDuration = 0.4f;
  // Had the second tap counted, the panel would not have ended up closed.
  EXPECT_EQ(Find<Text>("CheatsTab/Label")->text, "Open Cheats");
  EXPECT_FALSE(support::IsShown("Commands") || support::IsShown("CheatLevels"));
  Open();
  EXPECT_TRUE(support::IsShown("Commands") && support::IsShown("CheatLevels"));
}

// Its load goes round the game manager's, which would go on setting up a scene that is no longer there.
TEST_F(Cheats, TheCurrentLevelWaitsForAChangeOfSceneToEnd) {
  Fill("LevelNumber", "2");
  Command("SetCurrentLevel");
  GameManagerMobile::Instance()->mainScene = "town";
  GameManagerMobile::Instance()->LoadScene("town", false, false);
  player.WaitForScene("town");
  // The scene is already active here but its set-up is still running, which is the moment the
  // first tap must be dropped.
  ASSERT_TRUE(GameManagerMobile::IsLoadingScene());
  player.Tap("PlayCurrentLevel");
  AwaitMap();
  EXPECT_EQ(Find<Text>("CheatsTab/Label")->text, "Close Cheats");
  player.Tap("PlayCurrentLevel");
  player.WaitForScene("chore");
}

// A level number past the end of the list names no scene to go to, so the map keeps its interface.
TEST_F(Cheats, TheCurrentLevelMustBeOnTheList) {
  Enter();
  ASSERT_TRUE(support::IsShown("Map"));
  // Set on the wallet directly, because the panel's own command refuses 9.
  Wallet().SetLevel(9);
  player.Tap("PlayCurrentLevel");
  player.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "town");
  EXPECT_TRUE(support::IsShown("Map") && support::IsShown("Commands"));
}

TEST_F(Cheats, ReplayACutsceneOnlyOnTheMap) {
  EXPECT_EQ(Command("PlayCutscene"), "Please enter Map scene before starting cutscene!");
  Enter();
  Fill("DayNumber", "1");
  // The day is filled in but the task is not, and both are needed.
  EXPECT_EQ(Command("Commands/PlayCutscene"), "ERROR: Cutscene Day/Task number is invalid");
  // No such task, then a task without a cutscene of its own.
  for (const auto& [day, task] : {std::pair{"1", "7"}, {"2", "3"}}) {
    Fill("DayNumber", day);
    Fill("TaskNumber", task);
    EXPECT_EQ(Command("Commands/PlayCutscene"), "Requested cutscene doesn't exist!");
  }
  Fill("DayNumber", "1");
  Fill("TaskNumber", "2");
  EXPECT_EQ(Command("Commands/PlayCutscene"), "Cutscene started!");
  EXPECT_TRUE(CutscenePlayer::IsRunning());
  const auto cheats = CheatsController::Instance();
  // Called directly, so the refusal must come from the controller and not from a covered button.
  // The extra second below gives a wrongly started load time to show.
  cheats->PlayLevel("chore");
  cheats->PlayCurrentLevel();
  AwaitMap();
  player.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "town") << "a level came over the cutscene";
  // Replaying the cutscene of task 2 does not move the story on from task 1.
  EXPECT_EQ(Days().currentTaskID, 1);
}

}  // namespace
}  // namespace game
