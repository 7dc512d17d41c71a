// The desktop title, played by clicking and typing: panels, options, difficulty, play and the two keys.
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "story/audio/audio_manager.h"
#include "title_desk.h"

namespace game {
namespace {

using namespace support;

using TitleOptions = Title;

// The channel is the name of a child of the AudioManager object, such as "Music" or "Voice".
Ref<AudioSource> SourceOf(std::string_view channel) {
  return Find<AudioSource>(fmt::format("AudioManager/{}", channel));
}

TEST_F(TitleOptions, APanelLocksTheMainButtonsAndTheOptionsSaveOnTheWayBack) {
  CreateProfile(player, "Ann");
  // True only if all five are in the state asked for. That makes mainButtons(false) stricter than
  // !mainButtons(true), which a single locked button would satisfy.
  const auto mainButtons = [](bool on) {
    return std::ranges::all_of(
        std::initializer_list<std::string_view>{"Play", "MoreButton", "ExtrasButton", "ProfileButton", "LeaveButton"},
        [&](std::string_view button) { return CanPress(button) == on; });
  };
  EXPECT_TRUE(mainButtons(true));
  player.Tap("MoreButton");
  EXPECT_TRUE(mainButtons(false));
  player.Tap("OptionsButton");
  player.Screenshot("title_options");
  EXPECT_FALSE(IsShown("MoreInfo"));
  EXPECT_EQ(Find<Slider>("Music/Slider")->value, 0.5f);
  EXPECT_FALSE(Find<Toggle>("Cursor/Toggle")->isOn);
  EXPECT_TRUE(Find<Toggle>("Screen/Toggle")->isOn);
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "CASUAL");

  // Kept from before the drag, to show that the music slider leaves the other two channels alone.
  const float interface = SourceOf("Interface")->Volume(), voice = SourceOf("Voice")->Volume();
  const Vec2 middle = Target("Music/Slider").Middle();
  // A tenth of 252 is 25.2 pixels to the left of the middle, which takes the slider from 0.5 to
  // 0.4.
  player.Drag("Music/Slider/Way/Handle", Target::AtPixel(middle - Vec2(0.1f * 252, 0)));
  EXPECT_NEAR(MenuOptions::Instance()->music, 0.4f, 0.01f);
  EXPECT_NEAR(SourceOf("Music")->Volume(), 0.4f, 0.01f);
  EXPECT_EQ(SourceOf("Extras")->Volume(), SourceOf("Music")->Volume());
  EXPECT_EQ(SourceOf("Test")->Volume(), SourceOf("Music")->Volume()) << "letting go plays the test sound";
  EXPECT_TRUE(SourceOf("Test")->IsPlaying());
  EXPECT_EQ(SourceOf("Interface")->Volume(), interface);
  EXPECT_EQ(SourceOf("Voice")->Volume(), voice);
  // A click on the track moves the volume too, but only the end of a drag plays the test sound.
  SourceOf("Test")->Stop();
  // Three tenths of 252 are 75.6 pixels to the right of the middle, so the value lands near 0.8.
  player.Tap(Target::AtPixel(middle + Vec2(0.3f * 252, 0)));
  const float music = MenuOptions::Instance()->music;
  EXPECT_NEAR(music, 0.8f, 0.05f);
  EXPECT_EQ(SourceOf("Music")->Volume(), music);
  EXPECT_FALSE(SourceOf("Test")->IsPlaying());
  player.Tap("Screen/Toggle");
  EXPECT_FALSE(player.host.window.fullScreen || MenuOptions::Instance()->isFullscreen);
  // The sounds and the window have followed the controls already, but the file still holds the
  // first value; closing the panel writes it.
  EXPECT_EQ(Options()->music, 0.5f) << "not saved yet";

  player.Tap("Options/Sheet/Close");
  EXPECT_TRUE(IsShown("MoreInfo") && mainButtons(false));
  EXPECT_EQ(Options()->music, music);
  EXPECT_FALSE(Options()->isFullscreen);

  player.Tap("HelpButton");
  const auto shownPage = [] {
    // Gives the first page that shows, counted from 0, or -1 if none does.
    for (int page = 0; page < 4; ++page) {
      if (IsShown(fmt::format("Help/Sheet/Pages/Page{}", page))) return page;
    }
    return -1;
  };
  EXPECT_EQ(shownPage(), 0);
  EXPECT_EQ(TextOf("Help/Sheet/Turner/Count"), "4");
  // One tap more than there are pages: the pages go 0, 1, 2, 3 and then stay at 3, so the turner
  // stops at the end and does not wrap round. The number shown is one higher, hence "4". The way
  // back stops at "1" in the same manner.
  for (int tap = 0; tap < 5; ++tap) player.Tap("Help/Sheet/Turner/Next");
  EXPECT_EQ(shownPage(), 3);
  EXPECT_EQ(TextOf("Help/Sheet/Turner/Current"), "4");
  for (int tap = 0; tap < 5; ++tap) player.Tap("Help/Sheet/Turner/Previous");
  EXPECT_EQ(TextOf("Help/Sheet/Turner/Current"), "1");
  player.Tap("Help/Sheet/Close");
  player.Tap("MoreInfo/Sheet/Close");
  EXPECT_TRUE(mainButtons(true));
}

TEST_F(TitleOptions, OnASecondVisitTheSlidersMoveThatTitlesSounds) {
  CreateProfile(player, "Ann");
  // The title's own scene is replaced while the lasting managers stay, so the sliders must find
  // the sound sources of the new title and not those of the first.
  Scenes::Load(kTitle);
  player.Wait(kSetUpSeconds);
  player.Tap("MoreButton");
  player.Tap("OptionsButton");
  const Vec2 middle = Target("Music/Slider").Middle();
  player.Drag("Music/Slider/Way/Handle", Target::AtPixel(middle - Vec2(0.1f * 252, 0)));
  EXPECT_NEAR(SourceOf("Music")->Volume(), 0.4f, 0.01f);
  EXPECT_NEAR(SourceOf("Extras")->Volume(), 0.4f, 0.01f);
}

TEST_F(TitleOptions, ALevelCountsOnlyOnceConfirmedButStaysChosen) {
  CreateProfile(player, "Ann");
  player.Tap("MoreButton");
  player.Tap("OptionsButton");
  player.Tap("DifficultyButton");
  EXPECT_FALSE(IsShown("Menu/Options"));
  // The panel opens with the current level selected, here the new profile's casual.
  EXPECT_EQ(Pointer::Selected(), FindObject("Difficulty/Casual"));
  player.Tap("Difficulty/Expert");
  player.Screenshot("title_difficulty");
  EXPECT_EQ(TextOf("Difficulty/Sheet/Description/Words"), MainMenu_UI::Instance()->expertText);
  // Closing without confirming leaves both the record and the label as they were.
  player.Tap("Difficulty/Sheet/Close");
  EXPECT_TRUE(IsShown("Menu/Options"));
  EXPECT_EQ(RecordOf("Ann")->difficulty, "casual");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "CASUAL");

  player.Tap("DifficultyButton");
  // The level tapped last is still selected, though it was never confirmed, so Confirm can be
  // pressed at once.
  EXPECT_EQ(Pointer::Selected(), FindObject("Difficulty/Expert"));
  const auto options = Options();
  player.Tap("Difficulty/Confirm");
  EXPECT_TRUE(IsShown("Menu/Options") && !IsShown("Menu/Difficulty"));
  EXPECT_EQ(RecordOf("Ann")->difficulty, "expert");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "EXPERT");
  EXPECT_EQ(DifficultySystem::Instance()->hintRechargeTime, 90);
  // Confirming a level must not change which profile the options name.
  EXPECT_EQ(Options()->lastPlayedProfile, options->lastPlayedProfile);
}

using TitlePlay = Title;

TEST_F(TitlePlay, TheFirstPlayAsksForTheLevelThenLoadsBehindAFullBar) {
  CreateProfile(player, "Ann");
  player.Tap("Play");
  EXPECT_TRUE(IsShown("StartDifficulty"));
  player.Tap("StartDifficulty/Advanced");
  // Confirm both keeps the level and starts the loading, so the record checked below is already
  // written while the title still shows.
  player.Tap("StartDifficulty/Confirm");
  player.Screenshot("title_loading");
  EXPECT_TRUE(IsShown("LoadingScreen"));
  EXPECT_FALSE(CanPress("Play") || CanPress("StartDifficulty/Confirm")) << "a second press does nothing";
  const auto record = RecordOf("Ann");
  EXPECT_TRUE(record->firstDifficultyDialog);
  EXPECT_EQ(record->difficulty, "advanced");
  player.Wait(0.5f);
  // Half a second is enough to fill the bar, yet the scene must not have changed by then.
  EXPECT_EQ(Find<Image>("LoadingScreen/Bar/Fill")->fillAmount, 1);
  EXPECT_EQ(Scenes::ActiveName(), kTitle) << "the full bar stays a moment";
  player.WaitForScene(kFirstScene, 1);

  // On a new start from the same disk the record says that the level has been asked for, so play
  // goes straight to loading.
  player.Restart(kTitle);
  player.Wait(kSetUpSeconds);
  player.Tap("Play");
  EXPECT_FALSE(IsShown("StartDifficulty"));
  player.WaitForScene(kFirstScene, 2);
}

TEST_F(TitlePlay, AProfileWhoseSceneIsGoneStaysAtTheTitle) {
  // With the flag set the level is not asked for, so Play goes straight to the missing scene.
  WriteProfile("Ann", {.lastScenePlayed = "gone_away", .firstDifficultyDialog = true});
  Again();
  SelectProfile(player, "Ann");
  player.Tap("Profiles/Sheet/Close");
  player.Tap("Play");
  player.Wait(0.2f);
  EXPECT_TRUE(IsShown("LockedContentPopup") && !IsShown("LoadingScreen"));
  // The missing scene is noted in the log as well as shown to the player in a popup.
  EXPECT_TRUE(Logged("There is no scene \"gone_away\""));
  player.Tap("LockedContentPopup/Ok");
  EXPECT_TRUE(CanPress("Play"));
}

TEST(TitleLoading, ALongerFadeShortensTheWaitOfTheFullBar) {
  // The title's interface, hidden there but for its fade, with the fade set to a second and a half.
  constexpr const char* kFaded = "00_00_Main_Menu_Faded";
  // The scene file takes the whole title menu and changes only the fade's duration in it.
  Player player = Player::In(kFaded, OnDesktop({{fmt::format("scenes/{}.yaml", kFaded), R"(use: desktop/title/menu
objects:
  - {name: DesktopManagers/Settings/Interface/Hud, UIManager: {fadeOutDuration: 1.5}}
)"}}));
  player.Wait(Title::kSetUpSeconds);
  CreateProfile(player, "Ann");
  player.Tap("Play");
  player.Tap("StartDifficulty/Confirm");
  // The fade starts after about 0.5 seconds and lasts 1.5, so it ends near 2.0. The checks fall at
  // 0.4 (no fade yet), 0.8 (fading) and 1.8 (still the title).
  player.Wait(0.4f);
  EXPECT_FALSE(IsShown("Hud/Fade")) << "half a second of full bar first";
  player.Wait(0.4f);
  EXPECT_TRUE(IsShown("Hud/Fade"));
  player.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), kFaded) << "until the fade is over";
  player.WaitForScene(kFirstScene, 1);
}

TEST(TitleExtras, OnlyATitleWhoseManagersSayTheStoryIsFinishedPlaysItsCutscenes) {
  constexpr const char* kFinishedTitle = "00_00_Main_Menu_Finished";
  struct Case {
    const char* first;
    const char* thenAfterARestart;
    bool finished;
  };
  // The third case begins in the finished title and restarts in the plain one: the story must
  // count as unfinished again, so the answer comes from the title now running and not from what an
  // earlier one left behind.
  for (const auto& [first, restart, finished] : {Case{kTitle, nullptr, false}, Case{kFinishedTitle, nullptr, true},
                                                 Case{kFinishedTitle, kTitle, false}, Case{kTitle, kTitle, false}}) {
    SCOPED_TRACE(fmt::format("{} then {}", first, restart ? restart : "nothing"));
    Player player = Player::In(first, OnDesktop());
    player.Wait(Title::kSetUpSeconds);
    if (restart) {
      player.Restart(restart);
      player.Wait(Title::kSetUpSeconds);
    }
    CreateProfile(player, "Ann");
    player.Tap("ExtrasButton");
    player.Tap("ExtrasPanel/Content/Cutscenes");
    player.Tap("Page0/Cutscene0");
    player.Wait(1);
    // Exactly one of the two may show: the popup while the cutscenes are locked, or the film's
    // frame when they are open.
    EXPECT_EQ(IsShown("LockedContentPopup"), !finished);
    EXPECT_EQ(IsShown("CutscenesPanel/Content/Frame"), finished);
    if (!finished) continue;
    // Only the stop button gives the title its music again; going back from under the film does not.
    EXPECT_EQ(SourceOf("Music")->Volume(), 0);
    player.PressKey(Key::escape);
    player.Step();
    EXPECT_FALSE(IsShown("CutscenesPanel"));
    EXPECT_EQ(SourceOf("Music")->Volume(), 0);
  }
}

using TitleKeys = Title;

TEST_F(TitleKeys, EnterSaysYesAndEscapeGoesBack) {
  // Escape must leave the name entry open here, for the same reason that its cancel button is
  // locked.
  player.PressKey(Key::escape);
  EXPECT_TRUE(IsShown("ProfileCreationPanel")) << "there is no profile to go back to";
  player.PressKey(Key::enter);
  EXPECT_EQ(TextOf("Warning"), "*Insert name");
  // Typed straight after the warning without tapping the field, which must have kept the focus.
  player.Type("Ann");
  EXPECT_EQ(FieldText(), "Ann") << "the name can be mended at once";
  player.PressKey(Key::enter);
  EXPECT_FALSE(IsShown("ProfileCreationPanel"));

  player.PressKey(Key::escape);
  EXPECT_TRUE(IsShown("ExitPopup"));
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("ExitPopup"));

  player.Tap("ProfileButton");
  player.Tap("NewProfile");
  // Opened from the profile list this time, the name entry gives way to Escape and returns to the
  // list; the next Escape closes that too.
  player.PressKey(Key::escape);
  EXPECT_TRUE(IsShown("Profiles") && !IsShown("ProfileCreationPanel"));
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("Profiles"));
  EXPECT_TRUE(CanPress("Play"));

  player.PressKey(Key::enter);
  EXPECT_TRUE(IsShown("StartDifficulty")) << "Enter pressed play";
  // Has to close the level panel first, so that the next Escape finds no panel open and brings up
  // the exit popup, which Enter then confirms.
  player.PressKey(Key::escape);
  EXPECT_TRUE(!IsShown("StartDifficulty") && CanPress("Play"));

  player.PressKey(Key::escape);
  player.PressKey(Key::enter);
  EXPECT_TRUE(player.WantsToQuit());
}

TEST_F(TitleKeys, EscapeClosesASubPanelBeforeThePanelUnderItAndStopsTheExtrasMusic) {
  CreateProfile(player, "Ann");
  player.Tap("MoreButton");
  player.Tap("CollectionButton");
  player.Tap("WandsButton");
  // Each press takes away one layer only: the wands, then the collection, then the panel beneath,
  // after which the main buttons work again.
  player.PressKey(Key::escape);
  EXPECT_TRUE(!IsShown("Wands") && IsShown("Collection"));
  player.PressKey(Key::escape);
  EXPECT_TRUE(!IsShown("Collection") && IsShown("MoreInfo"));
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("MoreInfo"));
  EXPECT_TRUE(CanPress("Play") && CanPress("ExtrasButton"));

  // The key and the close button leave the music alike: the tune stops and the title music comes back, but unlike
  // the stop button they leave the tune's bar as it stood.
  const auto audio = AudioManager::Instance();
  player.Tap("ExtrasButton");
  // The first round leaves the extras panel open, as checked at its end, so the second can tap its
  // music button without going through the main buttons again.
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "escape" : "close button");
    player.Tap("ExtrasPanel/Content/Music");
    // The list names its rows after the clips, so the path is built from the first clip's name and
    // not written out.
    player.Tap(fmt::format("List/Viewport/Content/{}/Play", audio->extrasMusicClips.at(0)->Name()));
    // Lets the tune run for a while so that its bar has something to show; otherwise the last
    // check could not tell a bar left standing from one set back to zero.
    player.Wait(0.5f);
    ASSERT_TRUE(audio->extrasMusicAudioSource->IsPlaying());
    if (byKey) {
      player.PressKey(Key::escape);
    } else {
      player.Tap("MusicPanel/Sheet/Close");
    }
    EXPECT_FALSE(IsShown("MusicPanel"));
    EXPECT_TRUE(IsShown("ExtrasPanel"));
    EXPECT_FALSE(audio->extrasMusicAudioSource->IsPlaying());
    EXPECT_TRUE(audio->backgroundMusicAudioSource->IsPlaying());
    EXPECT_GT(audio->extrasAudioProgressIndicator->fillAmount, 0);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A title reached from the command line, or from a place reached so, comes after the shortcut's lasting managers:
// the panel must still change the one set of options, and closing it must save what it shows.
TEST(TitleShortcut, ReachedAnyWayThePanelChangesTheOptionsThatAreSaved) {
  for (const std::string start : {kTitle, "lane_porch"}) {
    SCOPED_TRACE("started in " + start);
    Player player = Player::In(start, {.edition = "desktop"});
    // The two starts fade in differently from the fixture's title, so the test waits for the fade
    // itself and not for a fixed time.
    player.WaitUntil([] { return !IsShown("Fade"); });
    if (start != kTitle) {
      Scenes::Load(kTitle);
      player.WaitForScene(kTitle);
    }
    player.Wait(Title::kSetUpSeconds);
    player.Tap("MoreButton");
    player.Tap("OptionsButton");
    // Both states are read before the taps, as the start decides them; the checks below ask only
    // for their opposites.
    const bool fullScreen = Find<Toggle>("Screen/Toggle")->isOn, ownCursor = Find<Toggle>("Cursor/Toggle")->isOn;
    player.Tap("Screen/Toggle");
    player.Tap("Cursor/Toggle");
    player.Tap("Options/Sheet/Close");

    // A second set, even an inactive one, could take the panel's changes while the other was
    // saved.
    EXPECT_EQ(FindAll<MenuOptions>(Inactive::Include).size(), 1u);
    EXPECT_EQ(MenuOptions::Instance()->isFullscreen, !fullScreen);
    EXPECT_EQ(player.host.window.fullScreen, !fullScreen);
    // Stops if closing the panel left no file, since the next lines read through the optional.
    ASSERT_TRUE(Options());
    EXPECT_EQ(Options()->isFullscreen, !fullScreen);
    EXPECT_EQ(Options()->isCustomCursor, !ownCursor);
  }
}

}  // namespace
}  // namespace game
