/*
 * Runs splash sequences made of pictures, clips and a trailer, and checks what moves each one on:
 * a duration, a clip's event, a click or the skip button. Most scenes come from one template that
 * takes the list of splashes as text, and the scene "title" becoming active marks the end of a
 * sequence. Until then the active scene is "test". Sound device and options change volumes and
 * labels, so they have to be in place before the scene starts. The last test plays the desktop
 * edition's own splash scene with its way out redirected.
 */
#include "desktop/progress/launch/splash_screen_control.h"

#include "core/localization/localization_manager.h"
#include "desktop/progress/launch/splash_animation_control.h"
#include "desktop/progress/save_system.h"
#include "engine/animation/clip_player.h"
#include "engine/host/sound_device.h"
#include "engine/media/audio_source.h"
#include "engine/media/media.h"
#include "engine/media/video_player.h"
#include "engine/storage/files.h"
#include "engine/storage/records.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::IsShown;
using support::Player;
using support::Target;

/// Fades in and out over a second of its own time, and then says so.
constexpr const char* kFade =
    "{tracks: [{set: Image.color.a, keys: {0: 0, 0.5: 1, 1: 0}}], events: [{at: 1, call: ChangeSplash}]}";

/// A splash scene before the scene "title", with `splashes` as its hidden-object list.
Player Splashes(const std::string& splashes, std::function<void()> prepare = {}) {
  // The list is pasted in after hopaSplashes, either as a block whose items are indented deeper
  // than that key or as a flow list such as []. Braces that belong to the YAML are doubled for
  // fmt. The title is an empty scene, enough to be waited for.
  return Player::InYaml(fmt::format(R"(
  - use: kit/camera
  - use: launch/localization
  - name: Splash
    SplashScreenControl:
      isHOPA: true
      sceneToLoad: title
      splashImage: /Canvas/Picture
      videoRawImage: /Canvas/Film
      additionalLabels: [/Canvas/Continue, /Canvas/BestWithSound]
      skipVideoButton: /Canvas/SkipVideo
      hopaSplashes: {}
    VideoPlayer: {{}}
    AudioSource: {{}}
  - name: Canvas
    Canvas: {{}}
    children:
      - {{name: Picture, Widget: {{size: 300}}, Image: {{}}, ClipPlayer: {{}}, AudioSource: {{}}, SplashAnimationControl: {{}}}}
      - {{name: Film, Widget: {{anchor: Stretch}}, RawImage: {{}}, AspectFitter: {{}}}}
      - {{name: Continue, position: [0, -200], Widget: {{size: [600, 50]}}, Text: {{text: Click to go on}}}}
      - {{name: BestWithSound, position: [0, -260], Widget: {{size: [600, 50]}}, Text: {{text: Best with sound}}, TextObject: {{localizationKey: test.bestWithSound}}}}
      - use: ui/button
        name: SkipVideo
        with: {{text: Skip}}
        position: [450, -300]
        Button: {{onClick: [{{on: /Splash, call: SplashScreenControl.StopPlayingVideo}}]}}
)",
                                    splashes),
                        {.files = {{"scenes/title.yaml", "objects: []"}}, .bare = true, .prepare = std::move(prepare)});
}

// Taps a fixed spot on the screen and names no object, since a splash is clicked away anywhere.
void Click(Player& player) { player.Tap(Target::AtPixel({200, 150})); }
// Needs a live SplashScreenControl, so it must not be called once the Splash object has been
// destroyed.
int Index() { return SplashScreenControl::Instance()->splashIndex; }
float Volume(const std::string& object) { return Find<AudioSource>(object)->volume; }

/// Something to listen with, for the runs that need a sound device.
struct Speakers : SoundDevice {
  // The feed is dropped: there is a device to be found, but it never asks for a sample.
  void SetFeed(Feed) override {}
};

TEST(Splash, PicturesGiveWayByClipOrClickAndTheTrailerByItsButton) {
  // The first splash lasts 0.5 seconds by its own duration while its clip runs for a full second,
  // so the clip's ChangeSplash comes when the second splash is already up. The third has no
  // picture, and it takes clicks by its setting, which the trailer must overrule.
  Player player = Splashes(fmt::format(R"(
        - {{splashImage: emoji/🏮, animClip: {}, animationDuration: 0.5, loadNextSplash: true, playAudioClip: true, audioTestClip: effects/chime}}
        - {{splashImage: emoji/🌙, skipOnClick: true, showAdditionalLabels: true, continuleLabel: /Canvas/Continue, bestWithSoundLabel: /Canvas/BestWithSound}}
        - {{skipOnClick: true, triggerTrailer: true, videoClip: trailer}})",
                                       kFade));
  // The splash's own words stand as they are in every language.
  LocalizationManager::Instance()->LoadLocalization("DE");
  EXPECT_EQ(Find<Image>("Picture")->sprite->Address(), "emoji/🏮");
  EXPECT_TRUE(Find<AudioSource>("Picture")->IsPlaying());
  EXPECT_EQ(Volume("Picture"), 0.2f) << "there are no options";
  EXPECT_EQ(Volume("Splash"), 0.2f);
  EXPECT_FALSE(IsShown("Continue") || IsShown("BestWithSound") || IsShown("Film") || IsShown("SkipVideo"));

  // Just past the 0.5 seconds of the first splash, and well before its clip's event at 1.
  player.Wait(0.55f);
  EXPECT_EQ(Index(), 1);
  EXPECT_EQ(Find<Image>("Picture")->sprite->Address(), "emoji/🌙");
  EXPECT_TRUE(IsShown("Continue") && IsShown("BestWithSound"));
  EXPECT_EQ(Find<Text>("BestWithSound")->text, "There is no sound device!");
  // Long enough for the clip's event at one second to have come and been ignored.
  player.Wait(2);
  EXPECT_EQ(Index(), 1) << "the end of the clip it kept does not move it on";
  EXPECT_EQ(Scenes::ActiveName(), "test") << "the title waits";

  Click(player);
  EXPECT_EQ(Index(), 2);
  EXPECT_EQ(Find<Image>("Picture")->sprite->Address(), "emoji/🌙") << "a splash without a picture keeps the last";
  EXPECT_TRUE(Find<VideoPlayer>("Splash")->IsPlaying());
  // The video plays at once, but the film and its button are looked for a frame later.
  player.Step();
  EXPECT_TRUE(IsShown("Film") && IsShown("SkipVideo"));
  EXPECT_EQ(Find<Image>("SkipVideo")->color, Color(1, 0, 0, 1)) << "no sound device";
  // This splash has skipOnClick set, so the unchanged index is due to the running trailer.
  Click(player);
  EXPECT_EQ(Index(), 2) << "clicks are over once the trailer runs";

  player.Tap("SkipVideo");
  player.WaitForScene("title");
}

TEST(Splash, TheLastClipOrTheTrailersEndLetsTheTitleIn) {
  // Declared before the players and outside the blocks: locals are destroyed in reverse order, so
  // the device handed to Media outlives each player that might use it.
  Speakers speakers;
  {
    // Passed as the preparation, so that the device and the options are there when the scene
    // starts. The folder must be made before the record is written into it.
    const auto withOptions = [&] {
      Media::UseSoundDevice(&speakers);
      CreateFolder(SaveSystem::OptionsFolder());
      SaveRecord(SaveSystem::OptionsFolder() / "menu.svq", records::MenuOptionsData{.music = 0.6f});
    };
    Player player = Splashes(fmt::format(R"(
        - {{splashImage: emoji/🏮, animClip: {}, showAdditionalLabels: true, continuleLabel: /Canvas/Continue, bestWithSoundLabel: /Canvas/BestWithSound}})",
                                         kFade),
                             withOptions);
    // The saved music level of 0.6 comes out as 0.3 on both sources, against 0.2 without options.
    EXPECT_EQ(Volume("Picture"), 0.3f);
    EXPECT_EQ(Volume("Splash"), 0.3f);
    EXPECT_EQ(Find<Text>("BestWithSound")->text, "Best with sound");
    EXPECT_NE(Find<Image>("SkipVideo")->color, Color(1, 0, 0, 1));
    Click(player);
    // The entry has no skipOnClick, so just the clip's event can end it.
    EXPECT_EQ(Index(), 0) << "this splash takes no clicks";
    // The clip calls ChangeSplash at one second, which leaves 0.2 seconds for the title to load.
    player.WaitForScene("title", 1.2f);
  }

  {
    // With nothing to show, the title may come before its load has been asked for.
    Player empty = Splashes("[]");
    empty.WaitForScene("title", 0.5f);
  }

  Player trailer = Splashes("[{triggerTrailer: true, videoClip: intro}]");
  // The title must still be waiting after seven seconds and be there within two more, so the
  // trailer's end falls between seven and nine seconds, with no click or button involved.
  trailer.Wait(7);
  EXPECT_EQ(Scenes::ActiveName(), "test");
  trailer.WaitForScene("title", 2);
}

TEST(Splash, AClipsEventWithNoSplashesPlayingIsDropped) {
  // The last splash's clip would let the title in when it ends, but the sequence is gone by then.
  Player player = Splashes(fmt::format("[{{splashImage: emoji/🏮, animClip: {}}}]", kFade));
  player.Step(2);
  // Picture hangs under Canvas, not under Splash, so its clip and its SplashAnimationControl go on
  // and will call for a sequence that no longer exists.
  Destroy(FindObject("Splash"));
  player.Step();
  ASSERT_FALSE(SplashScreenControl::Instance());
  // Lines logged while the scene started do not count; from here on the log has to stay empty.
  support::ClearLog();

  player.Wait(1.5f);
  EXPECT_FALSE(Find<ClipPlayer>("Picture")->IsPlaying()) << "the clip's end, with its event, has come";
  // The clip's event covers ChangeSplash only, so the other call is made by hand.
  Find<SplashAnimationControl>("Picture")->PlayVideo();
  player.Wait(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "test") << "nothing lets the title in";
  EXPECT_THAT(support::LoggedLines(), testing::IsEmpty()) << "nor says a word of it";
}

TEST(Splash, TheDesktopEditionOpensOnItsEmblemAWordOnSoundAndTheTrailer) {
  // The sample leads to a stand-in for the title, so that only the splash is played.
  constexpr const char* kSample = "scenes/desktop/launch/00_00_Splash.yaml";
  std::string sample = Content(Content::FindFolder()).ReadFile(kSample);
  const size_t title = sample.find("00_00_Main_Menu");
  // If the sample stops naming the main menu, the test ends here, before replace is given a
  // position past the end of the text.
  ASSERT_NE(title, std::string::npos);
  sample.replace(title, std::string_view("00_00_Main_Menu").size(), "after_splash");
  // The changed text is supplied under the sample's own path, so it is played in place of the file
  // in the content folder.
  Player player = Player::In(
      "00_00_Splash",
      {.edition = "desktop", .files = {{kSample, sample}, {"scenes/after_splash.yaml", "objects: []"}}, .bare = true});
  player.Wait(1);
  player.Screenshot("splash-emblem");
  // With the second before it this makes 2.8 seconds, when the word on sound is up and waits for a
  // click.
  player.Wait(1.8f);
  EXPECT_TRUE(IsShown("Sound") && IsShown("Continue"));
  player.Screenshot("splash-sound");
  Click(player);
  player.Wait(3);
  EXPECT_TRUE(IsShown("Film") && IsShown("SkipVideo"));
  player.Screenshot("splash-trailer");
  player.Tap("SkipVideo");
  player.WaitForScene("after_splash");
}

}  // namespace
}  // namespace game
