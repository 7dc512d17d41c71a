// The desktop title, played by clicking and typing: profiles, panels, options, difficulty, play and the two keys.
#include <fstream>

#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/records.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "interaction/hand/miss_click_control.h"
#include "story/audio/audio_manager.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using records::PlayerProfileData;
namespace fs = std::filesystem;

constexpr const char* kTitle = "00_00_Main_Menu";
/// Where a new profile begins, here a scene of its own.
constexpr const char* kFirstScene = "01_window";

Setup OnDesktop(std::map<std::string, std::string> files = {}) {
  // In place of the story's first room.
  files.emplace(fmt::format("scenes/desktop/story/{}.yaml", kFirstScene), "objects:\n  - use: kit/camera\n");
  return {.edition = "desktop", .files = std::move(files), .bare = true};
}

/// At the title, once it has set itself up.
struct Title : testing::Test {
  void SetUp() override { player.Wait(kSetUpSeconds); }
  /// Starts the game again on the same disk.
  void Again() {
    player.Restart(kTitle);
    player.Wait(kSetUpSeconds);
  }

  /// The title comes in behind the interface's fade.
  static constexpr float kSetUpSeconds = 0.3f;
  Player player = Player::In(kTitle, OnDesktop());
};
using TitleProfiles = Title;

std::string TextOf(std::string_view name) { return Find<Text>(name)->text; }
bool CanPress(std::string_view button) { return Find<Button>(button)->interactable; }
std::string FieldText() { return Find<TextInput>("NameField")->text; }

fs::path FolderOf(const std::string& profile) { return SaveSystem::ProfileFolder(profile).Native(); }

std::optional<PlayerProfileData> RecordOf(const std::string& profile) {
  return LoadRecord<PlayerProfileData>(SaveSystem::ProfileFolder(profile) / (profile + ".svq"));
}

std::optional<records::MenuOptionsData> Options() {
  return LoadRecord<records::MenuOptionsData>(SaveSystem::OptionsFolder() / "menu.svq");
}

/// Whether the object's own flag is on, whatever its parents'.
bool IsOn(std::string_view path) { return FindObject(path, Inactive::Include)->IsActive(); }

/// Through the profile panel, unless the name entry is open already.
void CreateProfile(Player& player, const std::string& name) {
  if (!IsShown("ProfileCreationPanel")) {
    if (!IsShown("Profiles")) player.Tap("ProfileButton");
    player.Tap("NewProfile");
  }
  player.Tap("NameField");
  player.Type(name);
  player.Tap("Create");
}

void SelectProfile(Player& player, const std::string& name) {
  if (!IsShown("Profiles")) player.Tap("ProfileButton");
  player.Tap(fmt::format("Profiles/Sheet/List/Viewport/Content/{}", name));
}

void DeleteCurrentProfile(Player& player) {
  player.Tap("DeleteProfile");
  player.Tap("DeleteProfile_Popup/Sheet/Delete");
}

/// What a profile's folder holds, file by file, as it lies on the disk.
std::map<std::string, std::string> FilesOf(const std::string& profile) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(FolderOf(profile))) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

/// A profile on the disk as a game in progress leaves it.
void WriteProfile(const std::string& name, PlayerProfileData record) {
  record.profileName = name;
  SaveSystem::CreateDirectory(name);
  ASSERT_TRUE(SaveRecord(SaveSystem::ProfileFolder(name) / (name + ".svq"), record));
}

TEST_F(TitleProfiles, AFirstStartAsksForANameAndTakesOnlyWhatANameMayHold) {
  player.Screenshot("title_first_start");
  EXPECT_TRUE(IsShown("ProfileCreationPanel"));
  EXPECT_FALSE(CanPress("ProfileCreationPanel/Sheet/Cancel") || CanPress("Play"));
  EXPECT_EQ(TextOf("ProfileButton/Name"), "Create Profile");
  ASSERT_TRUE(Options()) << "the options are written at once";
  EXPECT_EQ(Options()->music, 0.5f);

  player.Type("Ann a, !Łucja_2-ß");
  EXPECT_EQ(FieldText(), "AnnaŁucja2-ß");
  player.Tap("Create");

  EXPECT_FALSE(IsShown("ProfileCreationPanel"));
  EXPECT_EQ(TextOf("ProfileButton/Name"), "AnnaŁucja2-ß");
  EXPECT_TRUE(CanPress("Play"));
  const auto record = RecordOf("AnnaŁucja2-ß");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->lastScenePlayed, kFirstScene);
  EXPECT_EQ(record->difficulty, "casual");
  EXPECT_FALSE(record->firstDifficultyDialog);
  EXPECT_EQ(Options()->lastPlayedProfile, "AnnaŁucja2-ß");

  Again();
  EXPECT_FALSE(IsShown("ProfileCreationPanel"));
  EXPECT_EQ(TextOf("ProfileButton/Greeting"), "WELCOME");
  EXPECT_EQ(TextOf("ProfileButton/Name"), "AnnaŁucja2-ß");
}

TEST_F(TitleProfiles, ANameMustBeGivenAndNotTakenButLetterCaseCounts) {
  player.Tap("Create");
  EXPECT_TRUE(IsShown("Warning"));
  EXPECT_EQ(TextOf("Warning"), "*Insert name");
  player.Wait(3);
  EXPECT_FALSE(IsShown("Warning")) << "the warning goes with its animation";

  CreateProfile(player, "Anna");
  CreateProfile(player, "Anna");
  EXPECT_EQ(TextOf("Warning"), "*Profile name is taken");
  EXPECT_TRUE(IsShown("ProfileCreationPanel"));
  player.Tap("ProfileCreationPanel/Sheet/Cancel");

  // Made on the disk behind the menu's back: the folder is taken whatever the list says.
  fs::create_directories(FolderOf("Bea"));
  CreateProfile(player, "Bea");
  EXPECT_EQ(TextOf("Warning"), "*Profile name is taken");
  player.Tap("ProfileCreationPanel/Sheet/Cancel");

  CreateProfile(player, "anna");
  EXPECT_FALSE(IsShown("ProfileCreationPanel"));
  EXPECT_TRUE(fs::exists(FolderOf("anna")) && fs::exists(FolderOf("Anna")));
}

TEST_F(TitleProfiles, FiveAreTheMostUntilOneGoes) {
  for (const char* name : {"A1", "A2", "A3", "A4"}) CreateProfile(player, name);
  EXPECT_TRUE(CanPress("NewProfile"));
  CreateProfile(player, "A5");
  player.Tap("ProfileButton");
  EXPECT_FALSE(CanPress("NewProfile"));

  player.Tap("Profiles/Sheet/List/Viewport/Content/A5");
  DeleteCurrentProfile(player);
  EXPECT_TRUE(CanPress("NewProfile"));
  EXPECT_FALSE(fs::exists(FolderOf("A5")));
}

TEST_F(TitleProfiles, ChoosingAProfileTakesItsLevelAndCollectiblesAndDeletingItHandsOverToTheFirst) {
  WriteProfile("Cid", {.difficulty = "expert", .collectibles = {{"Puzzle", 2}, {"Wands", 3}, {"Ghosts", 1}}});
  WriteProfile("Dot", {.difficulty = "advanced", .globalMissclicks = 7});
  Again();
  const auto misses = MissClickControl::Instance();

  SelectProfile(player, "Cid");
  EXPECT_EQ(TextOf("ProfileButton/Name"), "Cid");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "EXPERT");
  EXPECT_EQ(DifficultySystem::Instance()->hintRechargeTime, 90) << "the hints follow the chosen profile";
  player.Tap("Profiles/Sheet/Close");
  player.Tap("MoreButton");
  player.Tap("CollectionButton");
  player.Tap("WandsButton");
  player.Screenshot("title_wands");
  const auto covered = [](int wand) { return IsShown(fmt::format("Wands/Shelf/Slots/Wand{}/Cover", wand)); };
  EXPECT_TRUE(!covered(2) && covered(3));
  EXPECT_TRUE(IsOn("PuzzlePieces/Pieces/Piece1") && !IsOn("PuzzlePieces/Pieces/Piece2"));
  player.Tap("Wands/Sheet/Close");
  player.Tap("GhostsButton");
  EXPECT_TRUE(Find<Image>("Frame0/Ghost")->Enabled() && !Find<Image>("Frame1/Ghost")->Enabled());
  player.Tap("Ghosts/Sheet/Close");
  player.Tap("Collection/Sheet/Close");
  player.Tap("MoreInfo/Sheet/Close");

  SelectProfile(player, "Dot");
  EXPECT_EQ(misses->globalNumberOfMissclicks, 7);
  for (const char* key : {"dialogueFinishedDot", "doorZZ_PickableDot", "dialogueFinishedCid"})
    Preferences::SetInt(key, 1);
  DeleteCurrentProfile(player);
  EXPECT_FALSE(Preferences::Has("dialogueFinishedDot") || Preferences::Has("doorZZ_PickableDot"));
  EXPECT_TRUE(Preferences::Has("dialogueFinishedCid"));
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Cid");
  EXPECT_EQ(Options()->lastPlayedProfile, "Cid");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "EXPERT");
  EXPECT_EQ(misses->globalNumberOfMissclicks, 0) << "not the deleted profile's count";
  EXPECT_EQ(DifficultySystem::Instance()->hintRechargeTime, 90);
  EXPECT_FALSE(CanPress("DeleteProfile")) << "until a profile is chosen";

  SelectProfile(player, "Cid");
  DeleteCurrentProfile(player);
  EXPECT_TRUE(IsShown("ProfileCreationPanel") && !IsShown("Profiles"));
  EXPECT_FALSE(CanPress("ProfileCreationPanel/Sheet/Cancel") || CanPress("Play"));
  EXPECT_EQ(TextOf("ProfileButton/Name"), "Create Profile");

  misses->globalNumberOfMissclicks = 4;
  CreateProfile(player, "Eve");
  EXPECT_EQ(misses->globalNumberOfMissclicks, 0) << "a new profile starts counting afresh";
}

TEST_F(TitleProfiles, MakingChoosingAndDeletingProfilesLeavesTheOthersFilesAlone) {
  WriteProfile("Ann", {.lastScenePlayed = "02_garden",
                       .difficulty = "expert",
                       .firstDifficultyDialog = true,
                       .globalMissclicks = 12,
                       .collectibles = {{"Puzzle", 0}, {"Wands", 2}, {"Ghosts", 0}}});
  // Her keepsakes also lie in a file of their own, as play leaves them.
  const auto kept = [](const char* kind, int count) {
    return records::CollectiblesProgressData{.item = {kind, count}};
  };
  ASSERT_TRUE(SaveRecord(SaveSystem::ProfileFolder("Ann") / "Ann.cl",
                         std::vector{kept("Puzzle", 0), kept("Wands", 2), kept("Ghosts", 0)}));
  ASSERT_TRUE(
      SaveRecord(SaveSystem::ProfileFolder("Ann") / "map.svq", std::vector<std::string>{"regular", "invisible"}));
  Again();
  const auto before = FilesOf("Ann");
  const auto untouched = [&] { return FilesOf("Ann") == before; };

  CreateProfile(player, "Bob");
  EXPECT_TRUE(untouched()) << "making Bob";
  CreateProfile(player, "Cat");
  SelectProfile(player, "Bob");
  SelectProfile(player, "Cat");
  player.Wait(0.3f);
  EXPECT_TRUE(untouched()) << "switching between the others";
  DeleteCurrentProfile(player);
  EXPECT_TRUE(untouched()) << "deleting Cat";
  EXPECT_EQ(RecordOf("Bob")->profileName, "Bob");

  // Deleting the current profile hands over to Ann, who must not take on anything of Bob's.
  SelectProfile(player, "Bob");
  DeleteCurrentProfile(player);
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Ann");
  Scenes::Load(kTitle);
  player.Wait(0.3f);
  EXPECT_TRUE(untouched()) << "coming back to the title as Ann";
  EXPECT_FALSE(fs::exists(FolderOf("Bob")) || fs::exists(FolderOf("Cat")));
}

TEST_F(TitleProfiles, ComingBackToTheTitleLeavesOneSetOfLastingManagers) {
  CreateProfile(player, "Ann");
  for (int visit = 0; visit < 3; ++visit) {
    Scenes::Load(kTitle);
    player.Wait(kSetUpSeconds);
  }
  Scenes::Load(kFirstScene);
  player.WaitForScene(kFirstScene);
  const auto holders = std::ranges::count_if(
      FindAllObjects(Inactive::Include), [](const Ref<Object>& object) { return object->Name() == "DesktopManagers"; });
  EXPECT_EQ(holders, 1) << "the later copies go with their titles";
  ASSERT_TRUE(MenuOptions::Instance() && PlayerProfile::Instance());
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Ann");
}

/// A first scene with a wand to find, as a keepsake that the counters follow.
constexpr const char* kWandScene = R"(objects:
  - use: kit/camera
  - use: kit/items
  - use: desktop/trackers/collectibles
  - use: desktop/trackers/items
    children:
      - {use: kit/thing, name: Wand, with: {glyph: 🪄}, ItemBehaviour: {item: desktop/lane/reed_wand}}
)";

void PlayFirstTime(Player& player) {
  player.Tap("Play");
  player.Tap("StartDifficulty/Confirm");
  player.WaitForScene(kFirstScene);
  player.Wait(0.2f);
  // A new profile is offered the tutorial.
  player.Tap("Offer/Sheet/DontPlay");
}

TEST(TitleCollection, ShowsWhatThePlayerFoundOnComingBackAndOnlyForThatProfile) {
  Player player =
      Player::In(kTitle, OnDesktop({{fmt::format("scenes/desktop/story/{}.yaml", kFirstScene), kWandScene}}));
  player.Wait(Title::kSetUpSeconds);
  CreateProfile(player, "Ann");
  PlayFirstTime(player);
  player.Tap("Wand");
  player.Wait(1);
  ASSERT_EQ(CollectiblesManager::Instance()->GetCollectiblesCount("Wands"), 1);

  Scenes::Load(kTitle);
  player.Wait(Title::kSetUpSeconds);
  EXPECT_EQ(RecordOf("Ann")->collectibles.at("Wands"), 1) << "kept in the profile on the way in";
  player.Tap("MoreButton");
  player.Tap("CollectionButton");
  player.Tap("WandsButton");
  const auto covered = [](int wand) { return IsShown(fmt::format("Wands/Shelf/Slots/Wand{}/Cover", wand)); };
  EXPECT_TRUE(!covered(0) && covered(1));
  player.Tap("Wands/Sheet/Close");
  player.Tap("Collection/Sheet/Close");
  player.Tap("MoreInfo/Sheet/Close");

  // The counters at the title still hold Ann's wand; Bob's game must not take it over.
  CreateProfile(player, "Bob");
  PlayFirstTime(player);
  EXPECT_EQ(CollectiblesManager::Instance()->GetCollectiblesCount("Wands"), 0);
  Scenes::Load(kTitle);
  player.Wait(Title::kSetUpSeconds);
  EXPECT_EQ(RecordOf("Bob")->collectibles.at("Wands"), 0);
  EXPECT_EQ(RecordOf("Ann")->collectibles.at("Wands"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using TitleOptions = Title;

Ref<AudioSource> SourceOf(std::string_view channel) {
  return Find<AudioSource>(fmt::format("AudioManager/{}", channel));
}

TEST_F(TitleOptions, APanelLocksTheMainButtonsAndTheOptionsSaveOnTheWayBack) {
  CreateProfile(player, "Ann");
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

  const float interface = SourceOf("Interface")->Volume(), voice = SourceOf("Voice")->Volume();
  const Vec2 middle = Target("Music/Slider").Middle();
  player.Drag("Music/Slider/Way/Handle", Target::AtPixel(middle - Vec2(0.1f * 252, 0)));
  EXPECT_NEAR(MenuOptions::Instance()->music, 0.4f, 0.01f);
  EXPECT_NEAR(SourceOf("Music")->Volume(), 0.4f, 0.01f);
  EXPECT_EQ(SourceOf("Extras")->Volume(), SourceOf("Music")->Volume());
  EXPECT_EQ(SourceOf("Test")->Volume(), SourceOf("Music")->Volume()) << "letting go plays the test sound";
  EXPECT_TRUE(SourceOf("Test")->IsPlaying());
  EXPECT_EQ(SourceOf("Interface")->Volume(), interface);
  EXPECT_EQ(SourceOf("Voice")->Volume(), voice);
  player.Tap("Screen/Toggle");
  EXPECT_FALSE(player.host.window.fullScreen || MenuOptions::Instance()->isFullscreen);
  EXPECT_EQ(Options()->music, 0.5f) << "not saved yet";

  player.Tap("Options/Sheet/Close");
  EXPECT_TRUE(IsShown("MoreInfo") && mainButtons(false));
  EXPECT_NEAR(Options()->music, 0.4f, 0.01f);
  EXPECT_FALSE(Options()->isFullscreen);

  player.Tap("HelpButton");
  const auto shownPage = [] {
    for (int page = 0; page < 4; ++page) {
      if (IsShown(fmt::format("Help/Sheet/Pages/Page{}", page))) return page;
    }
    return -1;
  };
  EXPECT_EQ(shownPage(), 0);
  EXPECT_EQ(TextOf("Help/Sheet/Turner/Count"), "4");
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
  EXPECT_EQ(Pointer::Selected(), FindObject("Difficulty/Casual"));
  player.Tap("Difficulty/Expert");
  player.Screenshot("title_difficulty");
  EXPECT_EQ(TextOf("Difficulty/Sheet/Description/Words"), MainMenu_UI::Instance()->expertText);
  player.Tap("Difficulty/Sheet/Close");
  EXPECT_TRUE(IsShown("Menu/Options"));
  EXPECT_EQ(RecordOf("Ann")->difficulty, "casual");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "CASUAL");

  player.Tap("DifficultyButton");
  EXPECT_EQ(Pointer::Selected(), FindObject("Difficulty/Expert"));
  const auto options = Options();
  player.Tap("Difficulty/Confirm");
  EXPECT_TRUE(IsShown("Menu/Options") && !IsShown("Menu/Difficulty"));
  EXPECT_EQ(RecordOf("Ann")->difficulty, "expert");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "EXPERT");
  EXPECT_EQ(DifficultySystem::Instance()->hintRechargeTime, 90);
  EXPECT_EQ(Options()->lastPlayedProfile, options->lastPlayedProfile);
}

using TitlePlay = Title;

TEST_F(TitlePlay, TheFirstPlayAsksForTheLevelThenLoadsBehindAFullBar) {
  CreateProfile(player, "Ann");
  player.Tap("Play");
  EXPECT_TRUE(IsShown("StartDifficulty"));
  player.Tap("StartDifficulty/Advanced");
  player.Tap("StartDifficulty/Confirm");
  player.Screenshot("title_loading");
  EXPECT_TRUE(IsShown("LoadingScreen"));
  EXPECT_FALSE(CanPress("Play") || CanPress("StartDifficulty/Confirm")) << "a second press does nothing";
  const auto record = RecordOf("Ann");
  EXPECT_TRUE(record->firstDifficultyDialog);
  EXPECT_EQ(record->difficulty, "advanced");
  player.Wait(0.5f);
  EXPECT_EQ(Find<Image>("LoadingScreen/Bar/Fill")->fillAmount, 1);
  EXPECT_EQ(Scenes::ActiveName(), kTitle) << "the full bar stays a moment";
  player.WaitForScene(kFirstScene, 1);

  player.Restart(kTitle);
  player.Wait(kSetUpSeconds);
  player.Tap("Play");
  EXPECT_FALSE(IsShown("StartDifficulty"));
  player.WaitForScene(kFirstScene, 2);
}

TEST_F(TitlePlay, AProfileWhoseSceneIsGoneStaysAtTheTitle) {
  WriteProfile("Ann", {.lastScenePlayed = "gone_away", .firstDifficultyDialog = true});
  Again();
  SelectProfile(player, "Ann");
  player.Tap("Profiles/Sheet/Close");
  player.Tap("Play");
  player.Wait(0.2f);
  EXPECT_TRUE(IsShown("LockedContentPopup") && !IsShown("LoadingScreen"));
  EXPECT_TRUE(Logged("There is no scene \"gone_away\""));
  player.Tap("LockedContentPopup/Ok");
  EXPECT_TRUE(CanPress("Play"));
}

TEST(TitleLoading, ALongerFadeShortensTheWaitOfTheFullBar) {
  // The title's interface, hidden there but for its fade, with the fade set to a second and a half.
  constexpr const char* kFaded = "00_00_Main_Menu_Faded";
  Player player = Player::In(kFaded, OnDesktop({{fmt::format("scenes/{}.yaml", kFaded), R"(use: desktop/title/menu
objects:
  - {name: DesktopManagers/Settings/Interface/Hud, UIManager: {fadeOutDuration: 1.5}}
)"}}));
  player.Wait(Title::kSetUpSeconds);
  CreateProfile(player, "Ann");
  player.Tap("Play");
  player.Tap("StartDifficulty/Confirm");
  player.Wait(0.4f);
  EXPECT_FALSE(IsShown("Hud/Fade")) << "half a second of full bar first";
  player.Wait(0.4f);
  EXPECT_TRUE(IsShown("Hud/Fade"));
  player.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), kFaded) << "until the fade is over";
  player.WaitForScene(kFirstScene, 1);
}

TEST(TitleExtras, OnlyAFinishedStoryPlaysItsCutscenesAndGoOnPlayingThemAfterARestart) {
  constexpr const char* kFinishedTitle = "00_00_Main_Menu_Finished";
  struct Case {
    const char* first;
    const char* thenAfterARestart;
    bool finished;
  };
  for (const auto& [first, restart, finished] : {Case{kTitle, nullptr, false}, Case{kFinishedTitle, nullptr, true},
                                                 Case{kFinishedTitle, kTitle, true}, Case{kTitle, kTitle, false}}) {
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
    EXPECT_EQ(IsShown("LockedContentPopup"), !finished);
    EXPECT_EQ(IsShown("CutscenesPanel/Content/Frame"), finished);
    if (!finished) continue;
    // Going back from under the film gives the title its music again.
    EXPECT_EQ(SourceOf("Music")->Volume(), 0);
    player.PressKey(Key::escape);
    player.Step();
    EXPECT_FALSE(IsShown("CutscenesPanel"));
    EXPECT_EQ(SourceOf("Music")->Volume(), MenuOptions::Instance()->music);
  }
}

using TitleKeys = Title;

TEST_F(TitleKeys, EnterSaysYesAndEscapeGoesBack) {
  player.PressKey(Key::escape);
  EXPECT_TRUE(IsShown("ProfileCreationPanel")) << "there is no profile to go back to";
  player.PressKey(Key::enter);
  EXPECT_EQ(TextOf("Warning"), "*Insert name");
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
  player.PressKey(Key::escape);
  EXPECT_TRUE(IsShown("Profiles") && !IsShown("ProfileCreationPanel"));
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("Profiles"));
  EXPECT_TRUE(CanPress("Play"));

  player.PressKey(Key::enter);
  EXPECT_TRUE(IsShown("StartDifficulty")) << "Enter pressed play";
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
  player.PressKey(Key::escape);
  EXPECT_TRUE(!IsShown("Wands") && IsShown("Collection"));
  player.PressKey(Key::escape);
  EXPECT_TRUE(!IsShown("Collection") && IsShown("MoreInfo"));
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("MoreInfo"));
  EXPECT_TRUE(CanPress("Play") && CanPress("ExtrasButton"));

  const auto audio = AudioManager::Instance();
  player.Tap("ExtrasButton");
  player.Tap("ExtrasPanel/Content/Music");
  player.Tap(fmt::format("List/Viewport/Content/{}/Play", audio->extrasMusicClips.at(0)->Name()));
  player.Step();
  ASSERT_TRUE(audio->extrasMusicAudioSource->IsPlaying());
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("MusicPanel"));
  EXPECT_TRUE(IsShown("ExtrasPanel"));
  EXPECT_FALSE(audio->extrasMusicAudioSource->IsPlaying());
  EXPECT_TRUE(audio->backgroundMusicAudioSource->IsPlaying());
}

}  // namespace
}  // namespace game
