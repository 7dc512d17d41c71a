/*
 * Plays a five-line spoken introduction and checks when one line gives way to the next and when
 * the whole counts as finished for a profile. The small scene gives its five lines the same clip,
 * so the length of one serves as the clock for the waits. Shown() reads the state as the index of
 * the visible line, and taps on the scenery or the skip button move it on. The last test steps
 * through the ready-made intro instead.
 */
#include "desktop/ui/intro/dialog_system.h"

#include "desktop/progress/menu_options.h"
#include "engine/media/audio_source.h"
#include "engine/storage/preferences.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::IsShown;
using support::Player;

/// Five lines with their faces above a patch of scene where clicks miss, and a skip button.
constexpr std::string_view kIntroScene = R"(
  - use: kit/camera
  - name: Scenery
    tag: MissClickZone
    position: [0, 0, 5]
    BoxCollider: {size: 20}
    MissClickControl: {}
    children: [{name: Penalty, SpriteRenderer: {}, ClipPlayer: {clip: clips/shake}}]
  - name: Intro
    DialogSystem: {lines: [./Lines/*], videos: [./Faces/*], skip: /Canvas/Skip}
    children:
      - name: Lines
        children:
          - {name: Line$i, repeat: 5, active: false, AudioSource: {clip: voices/middle, playOnEnable: true}}
      - {name: Faces, children: [{name: Face$i, repeat: 5, active: false}]}
  - name: Canvas
    Canvas: {}
    children:
      - {use: ui/button, name: Skip, position: [0, -250], Button: {onClick: [{on: /Intro, call: DialogSystem.SkipLine}]}}
)";

/// The line and the face that are shown, or -1.
int Shown() {
  // Lines and faces are compared up to the first line that shows: with Line2 on screen, pairs 0 to
  // 2 are checked.
  for (int i = 0; i < 5; ++i) {
    const bool line = IsShown(fmt::format("Line{}", i));
    EXPECT_EQ(line, IsShown(fmt::format("Face{}", i))) << i;
    if (line) return i;
  }
  return -1;
}

class Intro : public testing::Test {
 protected:
  // Stands before `player`, whose prepare step reads it through `this`; a test can change it
  // before a restart.
  std::string profile = "Ada";
  Player player = Player::InYaml(std::string(kIntroScene),
                                 {.bare = true, .prepare = [this] { MenuOptions::lastPlayedProfile = profile; }});
  // Measured in the built scene, so it has to be declared after `player`.
  const float voice = Find<AudioSource>("Line0")->Length();

  bool Finished() const { return Preferences::GetInt(DialogSystem::FinishedKey(profile)) == 1; }
};

TEST_F(Intro, EachLineLastsAsLongAsItsVoiceUnlessAClickEndsIt) {
  ASSERT_GT(voice, 0.5f);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(Find<AudioSource>("Line0")->IsPlaying());
  player.Wait(voice * 2 + 0.05f);
  EXPECT_EQ(Shown(), 2);

  player.Tap("Scenery");
  EXPECT_EQ(Shown(), 3);
  player.Wait(voice - 0.1f);
  EXPECT_EQ(Shown(), 3) << "the line after a skip plays whole";
  player.Wait(0.2f);
  EXPECT_EQ(Shown(), 4);

  player.Tap("Skip");
  EXPECT_TRUE(Finished());
  player.Step();
  EXPECT_FALSE(IsShown("Intro") || IsShown("Skip"));
  EXPECT_FALSE(IntroDialogue::Current());
}

TEST_F(Intro, PlayingThroughIsNotFinishingAndOnlyTheFinishingProfileIsSpared) {
  // All five voices run out without a tap, which leaves no line on screen but the intro still
  // waiting for its finishing click.
  player.Wait(voice * 5 + 0.1f);
  EXPECT_EQ(Shown(), -1);
  EXPECT_FALSE(Finished()) << "only a skip finishes it";
  player.Tap("Scenery");
  EXPECT_TRUE(Finished());

  player.Restart("test");
  EXPECT_FALSE(IsShown("Lines") || IsShown("Skip"));
  EXPECT_FALSE(IntroDialogue::Current());
  EXPECT_TRUE(IsShown("Intro")) << "only the component goes";

  profile = "Bea";
  player.Restart("test");
  EXPECT_EQ(Shown(), 0);
}

TEST(IntroUnderTheTutorial, TheWordsGoOnAndTakeSkipsWhileTheOfferOrTheStepsShow) {
  Player player = Player::InYaml(std::string(kIntroScene) + R"(
  - name: Tutorial
    TutorialCanvas: {activateTutorial: ./Offer, tutorialProgress: ./Steps}
    children: [{name: Offer}, {name: Steps, active: false}]
)",
                                 {.bare = true, .prepare = [] { MenuOptions::lastPlayedProfile = "Ada"; }});
  const float voice = Find<AudioSource>("Line0")->Length();
  ASSERT_TRUE(IsShown("Offer"));
  EXPECT_EQ(Shown(), 0);
  player.Wait(voice + 0.05f);
  EXPECT_EQ(Shown(), 1) << "the offer holds nothing up";
  player.Tap("Scenery");
  EXPECT_EQ(Shown(), 2);

  // The switch from offer to steps is made by hand; Steps starts inactive, so the search has to
  // include inactive objects.
  FindObject("Offer")->SetActive(false);
  FindObject("Steps", Inactive::Include)->SetActive(true);
  player.Tap("Skip");
  EXPECT_EQ(Shown(), 3) << "nor do the steps";
}

TEST(IntroTemplate, SpeaksInTurnsOverTheRoomAndEachSkipEndsALine) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Backdrop, SpriteRenderer: {sprite: places/parlour}}
  - use: desktop/intro
)",
                                 {.bare = true});
  // Each pass checks line i before skipping it, so the fifth tap ends the last line and with it
  // the intro.
  for (int i = 0; i < 5; ++i) {
    const std::string line = fmt::format("Line{}", i);
    EXPECT_TRUE(IsShown(line) && IsShown(fmt::format("Face{}", i))) << i;
    EXPECT_GT(Find<AudioSource>(line)->Length(), 3) << "long enough to read";
    if (i == 1) player.Screenshot("intro-tibba");
    player.Tap("Skip");
  }
  player.Step();
  EXPECT_FALSE(IsShown("IntroDialogue"));
}

}  // namespace
}  // namespace game
