/*
 * Drives the difficulty levels through a small scene: a level stored in a profile reaches the hint
 * and skip times, and the panel shows, saves or cancels a pick. Two states are kept apart
 * throughout: the name in PlayerProfile, and the parameters in DifficultySystem, which follow when
 * a fresh title scene finds the profile's file or when DifficultyUpdate is called. ChooseProfile
 * writes that file, so the tests that need it call it before Restart, then step twice before they
 * look.
 */
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/hints/difficulty_control.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;

/// The lasting managers, and the difficulty panel of the options with the button that names the level.
constexpr std::string_view kScene = R"(objects:
  - use: desktop/managers
  - use: kit/camera
  - name: Options
    Canvas: {camera: Main Camera}
    children:
      - {use: ui/button, name: Level, position: [0, 280]}
      - {use: desktop/difficulty, with: {button: ../Level}}
)";

// The scene's name is a parameter because the name decides whether a level is applied; the objects
// are the same under each.
Player In(const std::string& scene) {
  return Player::In(
      scene, {.edition = "desktop", .files = {{"scenes/" + scene + ".yaml", std::string(kScene)}}, .bare = true});
}

/// Makes `name` the current profile with its file, as the title menu does.
void ChooseProfile(const std::string& name, const std::string& level) {
  // The name goes in before the options are saved, so that this profile is already the last played
  // one when they are written. The level likewise goes into the profile before SaveProfile.
  MenuOptions::lastPlayedProfile = name;
  SaveSystem::CreateDirectory(name);
  MenuOptions::Instance()->SaveMenuOptions();
  PlayerProfile::Instance()->difficulty = level;
  PlayerProfile::Instance()->SaveProfile(name);
}

Ref<DifficultySystem> Levels() { return DifficultySystem::Instance(); }

/// The level that the panel's buttons show as chosen, by their pictures.
std::string Chosen() {
  std::string chosen;
  for (const char* level : {"Casual", "Advanced", "Expert"}) {
    // Names are joined without a stop at the first, so two buttons lit at once give "CasualExpert"
    // and fail a comparison with either level; none lit gives an empty string.
    if (Find<Image>(fmt::format("Levels/{}", level))->sprite->Name() != "button_plain") chosen += level;
  }
  return chosen;
}

std::string Label() { return Find<Text>("Level/Label")->text; }
std::string Description() { return Find<Text>("DifficultyPanel/Description")->text; }

TEST(Difficulty, TheTitleTakesTheProfilesLevelWhenItsFileExists) {
  struct Case {
    std::string scene, stored;
    int hint, hintInHO, skip, glimmer, severity;
    bool flags;
  };
  // The title scenes apply a level, while cottage leaves the zeros although the same file lies
  // ready. Case counts in a level's name: "expert" gives 90 in title_Main, "Expert" gives nothing.
  const Case cases[] = {
      {"title_Main", "expert", 90, 60, 120, 20, 1, false}, {"00_main_menu", "advanced", 45, 30, 60, 5, 0, true},
      {"00_main_menu", "casual", 5, 5, 5, 5, 0, true},     {"title_Main", "Expert", 0, 0, 0, 0, 0, false},
      {"cottage", "expert", 0, 0, 0, 0, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scene + " " + test.stored);
    Player player = In(test.scene);
    ChooseProfile("Ada", test.stored);
    // Wiped here, the name left in memory cannot be what sets the figures below; the saved file
    // has to supply it.
    PlayerProfile::Instance()->difficulty.clear();
    player.Restart(test.scene);
    player.Step(2);
    const auto levels = Levels();
    EXPECT_EQ(levels->hintRechargeTime, test.hint);
    EXPECT_EQ(levels->hintRechargeTimeInHO, test.hintInHO);
    EXPECT_EQ(levels->miniGameSkipRechanrgeTime, test.skip);
    EXPECT_EQ(levels->glimmeringInterval, test.glimmer);
    EXPECT_EQ(levels->misclickSeverity, test.severity);
    for (const bool flag : {levels->glimmering, levels->hOSparkles, levels->tutorial, levels->mapMarks})
      EXPECT_EQ(flag, test.flags);
  }
}

// The recharge time tells which level is in force: 90 is expert, 45 is advanced. The old 90
// survives the trip to cottage and back because the holder of the parameters lasts across scenes.
TEST(Difficulty, ALevelSavedInPlayWaitsForTheTitleMenuToApplyIt) {
  Player player = Player::In("title_Main", {.edition = "desktop",
                                            .files = {{"scenes/title_Main.yaml", std::string(kScene)},
                                                      {"scenes/cottage.yaml", "objects:\n  - use: kit/camera\n"}},
                                            .bare = true});
  ChooseProfile("Ada", "expert");
  player.Restart("title_Main");
  player.Step(2);
  EXPECT_EQ(Levels()->hintRechargeTime, 90);

  Scenes::Load("cottage");
  player.WaitForScene("cottage");
  PlayerProfile::Instance()->difficulty = "advanced";  // as the options in play save it
  PlayerProfile::Instance()->SaveProfile("Ada");
  player.Step(2);
  EXPECT_EQ(Levels()->hintRechargeTime, 90);
  Scenes::Load("title_Main");
  player.WaitForScene("title_Main");
  player.Step(2);
  EXPECT_EQ(Levels()->hintRechargeTime, 90) << "only the title that made the holder reads the profile";
  Levels()->DifficultyUpdate();  // as confirming a level in the title menu does
  EXPECT_EQ(Levels()->hintRechargeTime, 45);
}

TEST(Difficulty, ANameThatIsNoLevelLeavesTheLastLevelInForce) {
  Player player = In("title_Main");
  player.Step(2);
  EXPECT_EQ(Levels()->hintRechargeTime, 0) << "nothing is applied without a profile's file";
  // The order counts: advanced sets 45 first, then the two names that match no level replace the
  // stored name but not the parameters. Tried first, they would leave the zero seen above.
  for (const char* level : {"advanced", "Expert", ""}) {
    PlayerProfile::Instance()->difficulty = level;
    Levels()->DifficultyUpdate();
    EXPECT_EQ(Levels()->difficulty, level);
    EXPECT_EQ(Levels()->hintRechargeTime, 45);
  }
}

TEST(Difficulty, TheSelectorShowsAPickUntilItIsSavedOrCancelled) {
  Player player = In("title_Main");
  ChooseProfile("Ada", "advanced");
  player.Restart("title_Main");
  player.Step(2);
  EXPECT_EQ(Chosen(), "Advanced");
  EXPECT_EQ(Label(), "ADVANCED");
  EXPECT_THAT(Description(), testing::StartsWith("Hints take a while"));

  player.Tap("Levels/Expert");
  player.Screenshot("difficulty_expert");
  EXPECT_EQ(Chosen(), "Expert");
  EXPECT_EQ(Label(), "EXPERT");
  EXPECT_THAT(Description(), testing::HasSubstr("eighth miss-click costs you"));
  // This reads the profile's level back into the selector. The tap on Expert had changed the
  // display alone, so the profile still says "advanced" and there is nothing to undo in it.
  DifficultyControl::Instance()->SetDifficultyValue();
  player.Step();
  EXPECT_EQ(Chosen(), "Advanced") << "a cancel goes back to the profile's level";
  EXPECT_EQ(PlayerProfile::Instance()->difficulty, "advanced");

  player.Tap("Levels/Casual");
  DifficultyControl::Instance()->SaveDifficlutyChanges();
  EXPECT_EQ(SaveSystem::LoadPlayerProfile()->difficulty, "casual");
  EXPECT_EQ(Levels()->hintRechargeTime, 45) << "the parameters wait for the title";

  // In this case the name matches none of the three buttons, so the selector keeps what it last
  // showed, Casual, rather than go blank.
  PlayerProfile::Instance()->difficulty = "Advanced";
  DifficultyControl::Instance()->SetDifficultyValue();
  player.Step();
  EXPECT_EQ(Chosen(), "Casual");
  EXPECT_EQ(Label(), "CASUAL");
}

}  // namespace
}  // namespace game
