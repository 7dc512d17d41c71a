/*
 * Drives the extras of the title menu by simulated taps and checks what follows: message boxes,
 * tunes and films, the rolling credits, and the files written under the Documents folder. The
 * fixture starts a bare scene for each of its tests and gives them helpers to open and close pages
 * and to read and dismiss the message box. A test that expects a file to be saved marks the story
 * as finished first, since otherwise the press brings the locked message. The test of saved tunes
 * starts its own scene, because its sound files and clip list must be there before the menu sets
 * itself up.
 */
#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"
#include "desktop/ui/extras/credits_control.h"
#include "desktop/ui/extras/video_player_control.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/animation/clip_player.h"
#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/render/picture_files.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "story/audio/audio_manager.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::IsShown;
using support::Player;

constexpr std::string_view kLocked = "Content will be unlocked after you finish main game story";
constexpr std::string_view kSaved = "Content has been saved in your Documents folder";

// Holds while the host gives the game its usual name. The last folder follows the application
// name, so the test that changes that name builds its own path.
std::filesystem::path Exports() { return Path::Documents().Native() / "My Games" / "Tarquell" / "Larkhollow"; }

/// The extras of the title menu, by themselves. The menu builds the music list and wires the extras when it has set
/// itself up.
class Extras : public testing::Test {
 protected:
  // Declared first because members are initialised in order of declaration: the scene has to be
  // running before the two singletons below are looked up in it.
  Player player = Player::In("extras_showcase", {.edition = "desktop", .bare = true});
  MainMenu_UI& menu = *MainMenu_UI::Instance();
  AudioManager& audio = *AudioManager::Instance();

  // Gives the menu time to set itself up, so the music list is there before a test's first tap.
  Extras() { player.Wait(0.2f); }

  // Called after the menu has set itself up and still unlocks the saves, so the flag counts at the
  // moment of a press, not at start-up.
  void FinishStory() { GameManager::Instance()->finishedGame = true; }

  void Open(const std::string& page) {
    player.Tap("ExtrasPanel/Content/" + page);
    player.Step(2);
  }

  // The wallpapers break the naming pattern: their panel is "WallpaperPanel" in the singular,
  // while "Music" gives "MusicPanel".
  void Close(const std::string& page) {
    player.Tap((page == "Wallpapers" ? "WallpaperPanel" : page + "Panel") + "/Sheet/Close");
  }

  /// The message box's text, or nothing while it is hidden; pressing OK closes it.
  std::string Message() {
    // The text is copied before the tap on OK closes the box. Reading a message therefore uses it
    // up, and a later call can't mistake it for the answer to a newer press.
    if (!IsShown("Canvas/Message")) return "";
    std::string text = Find<Text>("Canvas/Message/Message/Text")->text;
    player.Tap("Canvas/Message/Ok");
    return text;
  }

  AudioSource& Music() { return *audio.backgroundMusicAudioSource; }
  AudioSource& ExtrasMusic() { return *audio.extrasMusicAudioSource; }
};

TEST_F(Extras, BeforeTheStoryIsFinishedNothingPlaysAndNothingIsSaved) {
  // The order within a page matters: "ZoomedArt/Save" can be pressed only once "Page0/Art2" has
  // opened the large picture.
  const std::map<std::string, std::vector<std::string>> pressesByPage{
      {"Cutscenes", {"Page0/Cutscene0", "Page0/Cutscene1", "Page0/Cutscene2", "Page0/Cutscene3"}},
      {"ConceptArt", {"Page0/Art2", "ZoomedArt/Save"}},
      {"Music", {"Content/map/Save"}},
      {"Wallpapers", {"Wallpaper0/Sizes/1920", "Wallpaper1/Sizes/1024"}},
  };
  for (const auto& [page, presses] : pressesByPage) {
    Open(page);
    for (const std::string& press : presses) {
      player.Tap(press);
      player.Step();
      // The concept art still opens large; only saving it is locked.
      if (press == "Page0/Art2") continue;
      EXPECT_EQ(Message(), kLocked) << press;
    }
    player.Screenshot("extras_locked_" + page);
    // The large picture is still open from the presses above, so it is closed before the page
    // beneath it.
    if (page == "ConceptArt") player.Tap("ZoomedArt/Close");
    Close(page);
  }
  EXPECT_FALSE(Find<VideoPlayer>("CutscenesPanel/Content/Player")->IsPlaying());
  // Looks for the topmost export folder, so a refused save may not leave even an empty folder
  // behind.
  EXPECT_FALSE(std::filesystem::exists(Path::Documents().Native() / "My Games"));
}

TEST_F(Extras, SceneButtonsStayLockedAndShakeWhenPressed) {
  // With the story finished the buttons below still answer with the locked message, so here the
  // lock doesn't hang on that flag.
  FinishStory();
  const std::map<std::string, std::vector<std::string>> buttonsByPage{
      {"Minigames", {"WeepingJack_0", "FlowerBed_5"}},
      {"HiddenObjects", {"Attic", "Workshop"}},
      {"Collectables", {"Puzzle_0", "Ghosts_2"}},
  };
  for (const auto& [page, buttons] : buttonsByPage) {
    Open(page);
    if (page == "Minigames") player.Screenshot("extras_minigames");
    for (const std::string& button : buttons) {
      player.Tap(button);
      // One press both shakes the button and raises the message. The shake is checked first
      // because Message() goes on to tap OK.
      EXPECT_TRUE(Find<ClipPlayer>(button)->IsPlaying()) << button;
      EXPECT_EQ(Message(), kLocked) << button;
    }
    Close(page);
  }
}

TEST_F(Extras, ACutsceneSilencesTheTitleMusicUntilTheStopButton) {
  FinishStory();
  // The volume that the player chose for the music.
  const float volume = MenuOptions::Instance()->music;
  const auto frameShown = [] { return IsShown("CutscenesPanel/Content/Frame"); };
  const auto progress = [] { return Find<Image>("Frame/Progress/Fill")->fillAmount; };
  VideoPlayer& video = *Find<VideoPlayer>("CutscenesPanel/Content/Player");
  Open("Cutscenes");
  player.Screenshot("extras_cutscenes");

  player.Tap("Page0/Cutscene0");
  player.Wait(2);
  EXPECT_EQ(Music().volume, 0);
  EXPECT_TRUE(frameShown());
  // The bar shows the share of the film that has played. For a film of 8 seconds that would be
  // 0.25 here, and the tolerance of 0.05 would allow 0.4 seconds either way.
  EXPECT_NEAR(progress(), 2 / video.Length(), 0.05);
  player.Screenshot("extras_cutscene_playing");
  player.WaitUntil([&] { return !video.IsPlaying(); }, 10);
  // One more frame after the end, so that the page can react to it by hiding the frame and
  // emptying the bar.
  player.Step();
  EXPECT_FALSE(frameShown());
  EXPECT_EQ(progress(), 0);
  EXPECT_EQ(Music().volume, 0) << "a film that has ended leaves the music silent";
  // No film is running any more, yet the button still has work to do: it is what restores the
  // volume.
  player.Tap("CutscenesPanel/Content/Stop");
  EXPECT_EQ(Music().volume, volume);

  // Closing the page under a film leaves the music silent too; the stop button gives it back.
  player.Tap("Page0/Cutscene1");
  player.Wait(1);
  ASSERT_EQ(Music().volume, 0);
  // This time the button is pressed in the middle of a film, so it has to end the film as well as
  // restore the music.
  player.Tap("CutscenesPanel/Content/Stop");
  player.Step();
  EXPECT_FALSE(video.IsPlaying());
  EXPECT_EQ(Music().volume, volume);
  player.Tap("Page0/Cutscene1");
  player.Wait(1);
  player.Tap("CutscenesPanel/Sheet/Close");
  player.Step();
  EXPECT_EQ(Music().volume, 0);
}

TEST_F(Extras, TheMusicListPlaysEachTuneInsteadOfTheTitleMusic) {
  Open("Music");
  const Ref<Object> list = menu.allMusic;
  ASSERT_EQ(list->ChildCount(), 3);
  // Rows carry the names of the clips and stand in the same order, which is why the taps below can
  // find a tune under a path such as "Content/map/Play".
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(list->Child(index)->Name(), audio.extrasMusicClips[index]->Name());
  }
  // Gives an empty string unless the extras source is sounding, so a paused tune and a stopped one
  // look alike here.
  const auto playing = [&] { return ExtrasMusic().IsPlaying() ? ExtrasMusic().clip->Name() : ""; };

  player.Tap("Content/map/Play");
  player.Wait(1);
  EXPECT_EQ(menu.audioClipName->text, "map");
  EXPECT_EQ(playing(), "map");
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_GT(audio.extrasAudioProgressIndicator->fillAmount, 0);
  player.Screenshot("extras_music");
  player.Tap("Controls/Pause");
  // The two sources take turns: as soon as the tune pauses, the title music is heard again.
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(playing(), "");

  // Past either end of the list the end tune starts again.
  for (const auto& [start, button] : {std::pair{"puzzle", "Controls/Next"}, {"title", "Controls/Previous"}}) {
    player.Tap(fmt::format("Content/{}/Play", start));
    // Long enough to be well past the 0.1 seconds checked below, so a low position afterwards
    // means that the tune began anew and didn't just play on.
    player.Wait(1.5f);
    player.Tap(button);
    player.Step();
    EXPECT_EQ(playing(), start);
    EXPECT_LT(ExtrasMusic().Position(), 0.1f);
    EXPECT_EQ(menu.audioClipName->text, start);
  }
  // The loop ended with "title", the first of the three, so one step forward is "map". The list
  // runs title, map, puzzle.
  player.Tap("Controls/Next");
  EXPECT_EQ(playing(), "map");
  player.Tap("Controls/Stop");
  EXPECT_EQ(playing(), "");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(audio.extrasAudioProgressIndicator->fillAmount, 0);
}

TEST_F(Extras, ConceptArtIsSavedOnceAsAPictureAndAFailureSaysNothing) {
  FinishStory();
  Open("ConceptArt");
  player.Screenshot("extras_concept_art");
  player.Tap("Page0/Art0");
  // The file saved below takes its name from the last part of this asset's path: "places/village"
  // becomes "village.png".
  EXPECT_EQ(Find<Image>("ZoomedArt/Picture")->sprite, FindAsset<Sprite>("places/village"));
  player.Screenshot("extras_concept_art_zoomed");
  player.Tap("ZoomedArt/Save");
  EXPECT_EQ(Message(), kSaved);
  const Path picture = Path::Documents() / "My Games" / "Tarquell" / "Larkhollow" / "Concept Art" / "village.png";
  const PictureSource saved = ReadPicture(ReadFile(picture).value(), "village.png");
  EXPECT_EQ(saved.width, 1600);
  EXPECT_EQ(saved.height, 960);
  // Decoding proves that the pixels are there and not just a header with the right size: 1600 *
  // 960 makes 1,536,000 of them.
  EXPECT_EQ(saved.decode(1).pixels.size(), size_t{1600 * 960});

  // A picture that was saved before is kept as it is.
  ASSERT_TRUE(WriteFile(picture, "kept"));
  player.Tap("ZoomedArt/Save");
  EXPECT_EQ(Message(), kSaved);
  EXPECT_EQ(ReadFile(picture), "kept");

  // Something in the way of the file: nothing is saved, and nothing is said to be.
  std::filesystem::create_directory(Exports() / "Concept Art" / "pond.png");
  player.Tap("ZoomedArt/Close");
  player.Tap("Page0/Art1");
  player.Tap("ZoomedArt/Save");
  // Lets a frame pass, so that a message raised late would be caught by the check for none.
  player.Step();
  EXPECT_EQ(Message(), "");
}

TEST_F(Extras, ExportsGoInAFolderNamedAsTheSystemKnowsTheGame) {
  // Changed after the menu has set itself up, so the folder name must be worked out no earlier
  // than the save.
  player.host.applicationName = "Larkhollow Special Edition";
  FinishStory();
  Open("ConceptArt");
  player.Tap("Page0/Art0");
  player.Tap("ZoomedArt/Save");
  EXPECT_EQ(Message(), kSaved);
  const Path root = Path::Documents() / "My Games" / "Tarquell";
  EXPECT_TRUE(FileExists(root / "Larkhollow Special Edition" / "Concept Art" / "village.png"));
  EXPECT_FALSE(FolderExists(root / "Larkhollow"));
}

TEST_F(Extras, EachSizeOfAWallpaperIsSavedFromItsOwnPicture) {
  FinishStory();
  Open("Wallpapers");
  player.Screenshot("extras_wallpapers");
  // The preview shows the smallest of the three sizes, not a picture of its own.
  EXPECT_EQ(Find<Image>("Wallpaper1/Preview")->sprite->Name(), "pond1024");
  for (const auto& [button, width, height] :
       {std::tuple{"1920", 1920, 1080}, {"1366", 1366, 768}, {"1024", 1024, 576}}) {
    player.Tap(fmt::format("Wallpaper1/Sizes/{}", button));
    EXPECT_EQ(Message(), kSaved) << button;
    const std::string name = fmt::format("pond{}.png", button);
    const PictureSource saved = ReadPicture(
        ReadFile(Path::Documents() / "My Games" / "Tarquell" / "Larkhollow" / "Wallpapers" / name).value(), name);
    EXPECT_EQ(saved.width, width) << button;
    EXPECT_EQ(saved.height, height) << button;
  }
  // The empty braces stand for the end iterator, so this counts the entries of the folder: one for
  // each button pressed and nothing besides.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Exports() / "Wallpapers"), {}), 3);
}

/// A WAV file of 32-bit floats, frame after frame, as a studio might deliver a tune.
std::string FloatWav(const std::vector<float>& values, int channels, int frequency) {
  // Copies a number as it lies in memory, so the width of a header field comes from the argument's
  // type: an int gives four bytes, an int16_t two. WAV wants the low byte first, so this needs a
  // little-endian machine.
  const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
  const auto size = static_cast<int32_t>(values.size() * 4);
  // The header is 44 bytes long, and the RIFF size leaves out the first 8, hence 36 + size. Eight
  // stereo values at 48000 Hz give a data size of 32, a RIFF size of 68, 384000 bytes a second and
  // 8 bytes a frame. Format 3 marks floating-point samples.
  std::string file = "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16) + bytes(int16_t{3}) +
                     bytes(static_cast<int16_t>(channels)) + bytes(frequency) + bytes(frequency * channels * 4) +
                     bytes(static_cast<int16_t>(channels * 4)) + bytes(int16_t{32}) + "data" + bytes(size);
  for (const float value : values) file += bytes(value);
  return file;
}

// Copies the bytes instead of casting the pointer, because a field may lie at an address that
// doesn't suit its type. Nothing checks the range: offset + sizeof(T) must not pass the end of the
// file.
template <class T>
T At(const std::string& file, size_t offset) {
  T number;
  std::memcpy(&number, file.data() + offset, sizeof number);
  return number;
}

TEST(ExtrasMusic, IsSavedAsSixteenBitWavInPlaceOfAnEarlierCopy) {
  // Chosen to tell cutting from rounding. A value is multiplied by 32767 and loses its fraction:
  // 0.5 gives 16383.5 and so 16383, 0.25 gives 8191.75 and so 8191, -0.0001 gives -3.28 and so -3,
  // and 0.99999 stays at 32766.
  const std::vector<float> stereo{1, -1, 0.5f, -0.5f, 0.25f, 0, -0.0001f, 0.99999f};
  const std::vector<float> mono{0.5f, -0.25f, 1};
  Player player = Player::In("extras_showcase", {.edition = "desktop",
                                                 .files = {{"sounds/test/stereo.wav", FloatWav(stereo, 2, 48000)},
                                                           {"sounds/test/mono.wav", FloatWav(mono, 1, 22050)},
                                                           {"sounds/test/silent.wav", FloatWav({}, 1, 8000)}},
                                                 .bare = true});
  // In place of the scene's clips, before the menu lists them as it sets itself up.
  AudioManager::Instance()->extrasMusicClips = {FindAsset<AudioClip>("test/stereo"), FindAsset<AudioClip>("test/mono"),
                                                FindAsset<AudioClip>("test/silent")};
  GameManager::Instance()->finishedGame = true;
  player.Wait(0.2f);
  player.Tap("ExtrasPanel/Content/Music");
  ASSERT_EQ(MainMenu_UI::Instance()->allMusic->ChildCount(), 3);
  const Path folder = Path::Documents() / "My Games" / "Tarquell" / "Larkhollow" / "Music";
  // Only the stereo clip finds an older file in its way. Unlike concept art, a tune is written
  // over it, which the size and the samples checked in the loop bear out.
  ASSERT_TRUE(CreateFolder(folder) && WriteFile(folder / "stereo.wav", "an older copy"));

  // What one saved file must hold: the clip's own channels and rate, with its samples turned into
  // 16-bit numbers.
  struct Expected {
    std::string clip;
    int16_t channels;
    int32_t frequency;
    std::vector<int16_t> values;
  };
  for (const Expected& expected :
       {Expected{"stereo", 2, 48000, {32767, -32767, 16383, -16383, 8191, 0, -3, 32766}},
        Expected{"mono", 1, 22050, {16383, -8191, 32767}},
        // An empty file tells no rate of its own, so its clip has the engine's; it is saved as the header alone.
        Expected{"silent", 1, Samples{}.frequency, {}}}) {
    player.Tap(fmt::format("Content/{}/Save", expected.clip));
    ASSERT_TRUE(IsShown("Canvas/Message"));
    EXPECT_EQ(Find<Text>("Canvas/Message/Message/Text")->text, kSaved);
    player.Tap("Canvas/Message/Ok");

    const std::string file = ReadFile(folder / (expected.clip + ".wav")).value();
    // Two bytes a value: the eight stereo values take 16 bytes, which makes a file of 60 and a
    // RIFF size of 52.
    const auto dataSize = static_cast<uint32_t>(2 * expected.values.size());
    // Asserted, not just expected, because the reads below would run past the end of a shorter
    // file.
    ASSERT_EQ(file.size(), 44 + dataSize) << expected.clip;
    // Joins the tags at 0, 8 and 36 and skips the sizes between them. "fmt " ends in a space, so
    // the two tags at 8 take eight characters.
    EXPECT_EQ(file.substr(0, 4) + file.substr(8, 8) + file.substr(36, 4), "RIFFWAVEfmt data");
    EXPECT_EQ(At<uint32_t>(file, 4), 36 + dataSize);
    EXPECT_EQ(At<uint32_t>(file, 16), 16u);
    // Format 1 is plain integer PCM, where the source files had format 3.
    EXPECT_EQ(At<int16_t>(file, 20), 1);
    EXPECT_EQ(At<int16_t>(file, 22), expected.channels);
    EXPECT_EQ(At<int32_t>(file, 24), expected.frequency);
    // Bytes a second: 48000 * 2 * 2 = 192000 for the stereo clip and 22050 * 1 * 2 = 44100 for the
    // mono one.
    EXPECT_EQ(At<int32_t>(file, 28), expected.frequency * expected.channels * 2);
    EXPECT_EQ(At<int16_t>(file, 32), expected.channels * 2);
    EXPECT_EQ(At<int16_t>(file, 34), 16);
    EXPECT_EQ(At<uint32_t>(file, 40), dataSize);
    for (size_t i = 0; i < expected.values.size(); ++i) {
      EXPECT_EQ(At<int16_t>(file, 44 + 2 * i), expected.values[i]) << expected.clip << " value " << i;
    }
  }

  // A file that cannot be written is not reported as saved.
  std::filesystem::remove(folder.Native() / "mono.wav");
  std::filesystem::create_directory(folder.Native() / "mono.wav");
  player.Tap("Content/mono/Save");
  player.Step();
  EXPECT_FALSE(IsShown("Canvas/Message"));
}

TEST_F(Extras, TheCreditsRiseThroughTheirPanelAndCloseThemselvesOnlyOnce) {
  CreditsControl& credits = *Find<CreditsControl>("Canvas/Extras");
  const Widget& names = Widget::Of(*credits.creditsContent);
  // The distance between the centres at which the names lie just outside the panel. With names
  // 2000 high in a panel of 800 it would be 1400: at -1400 their top edge is at -400, the panel's
  // bottom edge.
  const float reach = names.Size().y / 2 + Widget::Of(*credits.creditsPanel).Size().y / 2;
  EXPECT_EQ(credits.startPos, Vec3(0, -reach, 0));
  EXPECT_EQ(credits.endPos, Vec3(0, reach, 0));
  EXPECT_EQ(names.AnchoredPosition(), Vec2(0, -reach));

  player.Tap("ExtrasPanel/Sheet/Close");
  // The page is inactive at this point, so a plain search would pass over it. Its return to view
  // later tells that the credits have closed.
  const Ref<Object> moreInfo = FindObject("Canvas/MoreInfo", Inactive::Include);
  moreInfo->SetActive(true);
  player.Tap("MoreInfo/Content/Credits");
  player.Wait(2);
  player.Screenshot("extras_credits");
  EXPECT_GT(credits.progress, 0);

  // The wheel takes over from the steady rise: a notch forward moves the credits a twentieth of their way back.
  // Six frames hold four to six physics steps.
  const float before = credits.progress;
  for (int frame = 0; frame < 6; ++frame) player.Wheel(1);
  // Four to six steps of 0.05 take progress back by 0.2 to 0.3; the 1e-4 allows for rounding.
  EXPECT_GE(credits.progress, before - 6 * 0.05f - 1e-4f);
  EXPECT_LE(credits.progress, before - 4 * 0.05f + 1e-4f);

  player.WaitUntil([&] { return moreInfo->IsActive(); }, 40);
  EXPECT_FALSE(credits.creditsPanel->IsActive());
  EXPECT_GT(names.AnchoredPosition().y, reach);
  EXPECT_TRUE(credits.finished);

  // Opened again, they start from below and scroll past the end until they are closed.
  player.Tap("MoreInfo/Content/Credits");
  player.Step(2);
  // Two frames of rising stay within 10 units of the start, so the names were put back below the
  // panel.
  EXPECT_LT(names.AnchoredPosition().y, -reach + 10);
  // Goes 50 units beyond the point where the first showing closed by itself, so a second
  // self-closing would have happened by now.
  player.WaitUntil([&] { return names.AnchoredPosition().y > reach + 50; }, 40);
  EXPECT_TRUE(credits.creditsPanel->IsActive());
  EXPECT_FALSE(moreInfo->IsActive());
  player.Tap("Credits/Close");
}

}  // namespace
}  // namespace game
