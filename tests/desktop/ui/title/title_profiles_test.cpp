// The desktop title's profiles, played by clicking and typing: making, choosing and deleting them, and what each keeps.
#include <fstream>

#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/image.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "interaction/hand/miss_click_control.h"
#include "title_desk.h"

namespace game {
namespace {

using namespace support;
namespace fs = std::filesystem;

using TitleProfiles = Title;

// A standard path, so that the checks look at the disk itself and not through the game's own
// loading.
fs::path FolderOf(const std::string& profile) { return SaveSystem::ProfileFolder(profile).Native(); }

/// Whether the object's own flag is on, whatever its parents'.
bool IsOn(std::string_view path) { return FindObject(path, Inactive::Include)->IsActive(); }

// Works only while the profiles panel is open and a profile has been chosen in it, since the
// delete button is locked until then. The second tap confirms in the popup.
void DeleteCurrentProfile(Player& player) {
  player.Tap("DeleteProfile");
  player.Tap("DeleteProfile_Popup/Sheet/Delete");
}

/// What a profile's folder holds, file by file, as it lies on the disk.
std::map<std::string, std::string> FilesOf(const std::string& profile) {
  // A map sorts by file name, so two readings compare equal whatever order the directory gives.
  // The files are read in binary, byte for byte, and a file added or removed shows as well as one
  // changed.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(FolderOf(profile))) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST_F(TitleProfiles, AFirstStartAsksForANameAndTakesOnlyWhatANameMayHold) {
  player.Screenshot("title_first_start");
  EXPECT_TRUE(IsShown("ProfileCreationPanel"));
  // With no profile yet there is nothing to go back to and nothing to play, so neither button may
  // work.
  EXPECT_FALSE(CanPress("ProfileCreationPanel/Sheet/Cancel") || CanPress("Play"));
  EXPECT_EQ(TextOf("ProfileButton/Name"), "Create Profile");
  // Stops the test if there is no file, as the next line reads through the optional.
  ASSERT_TRUE(Options()) << "the options are written at once";
  EXPECT_EQ(Options()->music, 0.5f);

  // Typed without tapping the field first, so it must already have the focus. The spaces, the
  // comma, the exclamation mark and the underscore are dropped; letters beyond ASCII, the digit
  // and the hyphen stay.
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
  // Still false, which is why the first play asks for the level.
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
  // The second attempt is refused and leaves the name entry open, so it has to be cancelled before
  // CreateProfile can go through the profile panel again.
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
  // The closed panel shows that "anna" was accepted beside "Anna".
  EXPECT_FALSE(IsShown("ProfileCreationPanel"));
  EXPECT_TRUE(fs::exists(FolderOf("anna")) && fs::exists(FolderOf("Anna")));
}

TEST_F(TitleProfiles, FiveAreTheMostUntilOneGoes) {
  // Four leave room for one more; the fifth fills the list and locks the button, and deleting it
  // unlocks the button again.
  for (const char* name : {"A1", "A2", "A3", "A4"}) CreateProfile(player, name);
  EXPECT_TRUE(CanPress("NewProfile"));
  CreateProfile(player, "A5");
  player.Tap("ProfileButton");
  EXPECT_FALSE(CanPress("NewProfile"));

  // Choosing the profile in the list is what lets the delete button work.
  player.Tap("Profiles/Sheet/List/Viewport/Content/A5");
  DeleteCurrentProfile(player);
  EXPECT_TRUE(CanPress("NewProfile"));
  EXPECT_FALSE(fs::exists(FolderOf("A5")));
}

TEST_F(TitleProfiles, ChoosingAProfileTakesItsLevelAndCollectiblesAndDeletingItHandsOverToTheFirst) {
  WriteProfile("Cid", {.difficulty = "expert", .collectibles = {{"Puzzle", 2}, {"Wands", 3}, {"Ghosts", 1}}});
  WriteProfile("Dot", {.difficulty = "advanced", .globalMissclicks = 7});
  // The two profiles were written past the running title, so it has to start again to list them.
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
  // Slots count from 0: three wands uncover slots 0 to 2, and slot 3 keeps its cover.
  EXPECT_TRUE(!covered(2) && covered(3));
  // Two pieces are 0 and 1, so Piece1 is on and Piece2 is not. Their panel is closed at this
  // point, so only each piece's own flag can tell.
  EXPECT_TRUE(IsOn("PuzzlePieces/Pieces/Piece1") && !IsOn("PuzzlePieces/Pieces/Piece2"));
  player.Tap("Wands/Sheet/Close");
  player.Tap("GhostsButton");
  // One ghost fills Frame0 and leaves Frame1 empty.
  EXPECT_TRUE(Find<Image>("Frame0/Ghost")->Enabled() && !Find<Image>("Frame1/Ghost")->Enabled());
  player.Tap("Ghosts/Sheet/Close");
  player.Tap("Collection/Sheet/Close");
  player.Tap("MoreInfo/Sheet/Close");

  SelectProfile(player, "Dot");
  player.Screenshot("title_profiles");
  EXPECT_EQ(misses->globalNumberOfMissclicks, 7);
  // Each key ends in a profile's name. Deleting Dot must remove the two that end in "Dot" and
  // leave the one that ends in "Cid".
  for (const char* key : {"dialogueFinishedDot", "doorZZ_PickableDot", "dialogueFinishedCid"})
    Preferences::SetInt(key, 1);
  DeleteCurrentProfile(player);
  EXPECT_FALSE(Preferences::Has("dialogueFinishedDot") || Preferences::Has("doorZZ_PickableDot"));
  EXPECT_TRUE(Preferences::Has("dialogueFinishedCid"));
  // Cid is now first in the list and takes over in memory, in the options file, in the label and
  // in the hints alike.
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Cid");
  EXPECT_EQ(Options()->lastPlayedProfile, "Cid");
  EXPECT_EQ(TextOf("DifficultyButton/Label"), "EXPERT");
  EXPECT_EQ(misses->globalNumberOfMissclicks, 0) << "not the deleted profile's count";
  EXPECT_EQ(DifficultySystem::Instance()->hintRechargeTime, 90);
  EXPECT_FALSE(CanPress("DeleteProfile")) << "until a profile is chosen";

  // Being handed the title is not the same as being chosen, so Cid has to be selected before he
  // can be deleted.
  SelectProfile(player, "Cid");
  DeleteCurrentProfile(player);
  EXPECT_TRUE(IsShown("ProfileCreationPanel") && !IsShown("Profiles"));
  EXPECT_FALSE(CanPress("ProfileCreationPanel/Sheet/Cancel") || CanPress("Play"));
  EXPECT_EQ(TextOf("ProfileButton/Name"), "Create Profile");

  // A count left in memory while no profile exists must not pass to the next one made.
  misses->globalNumberOfMissclicks = 4;
  CreateProfile(player, "Eve");
  EXPECT_EQ(misses->globalNumberOfMissclicks, 0) << "a new profile starts counting afresh";
}

TEST_F(TitleProfiles, MakingChoosingAndDeletingProfilesLeavesTheOthersFilesAlone) {
  // The scene, the level, the flag and the counts differ from those of a new profile, so that
  // writing another profile's state over Ann's would change her files.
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
  // Read only after the restart, so that the comparison starts from the files as the title has
  // found them.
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
  // Loads the title again while Ann is current, because coming back is itself a moment when the
  // title writes to a profile.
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
  // Counted in another scene, where whatever belonged only to a title is gone and just the lasting
  // objects remain. Inactive ones are counted too, so a copy that was merely switched off would
  // show.
  Scenes::Load(kFirstScene);
  player.WaitForScene(kFirstScene);
  const auto holders = std::ranges::count_if(
      FindAllObjects(Inactive::Include), [](const Ref<Object>& object) { return object->Name() == "DesktopManagers"; });
  EXPECT_EQ(holders, 1) << "the later copies go with their titles";
  ASSERT_TRUE(MenuOptions::Instance() && PlayerProfile::Instance());
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Ann");
}

/// A room with a wand to find, as a keepsake that the counters follow, where the profiles here begin.
constexpr const char* kWandRoom = "01_window";
constexpr const char* kWandScene = R"(objects:
  - use: kit/camera
  - use: kit/items
  - use: desktop/trackers/collectibles
  - use: desktop/trackers/items
    children:
      - {use: kit/thing, name: Wand, with: {glyph: 🪄}, ItemBehaviour: {item: desktop/lane/reed_wand}}
)";

void CreateProfileInWandRoom(Player& player, const std::string& name) {
  // Must come before the profile is made, as a new profile takes its first scene from here. It is
  // set at each call because the title is loaded afresh between the two profiles.
  MainMenu_UI::Instance()->SceneToLoad = kWandRoom;
  CreateProfile(player, name);
}

void PlayFirstTime(Player& player) {
  player.Tap("Play");
  // Accepts the level that the panel offers; no other is tapped first.
  player.Tap("StartDifficulty/Confirm");
  player.WaitForScene(kWandRoom);
  player.Wait(0.2f);
  // A new profile is offered the tutorial.
  player.Tap("Offer/Sheet/DontPlay");
}

TEST(TitleCollection, ShowsWhatThePlayerFoundOnComingBackAndOnlyForThatProfile) {
  // Not the fixture, whose player starts without the extra scene file that holds the wand room.
  Player player = Player::In(kTitle, OnDesktop({{fmt::format("scenes/desktop/story/{}.yaml", kWandRoom), kWandScene}}));
  player.Wait(Title::kSetUpSeconds);
  CreateProfileInWandRoom(player, "Ann");
  PlayFirstTime(player);
  player.Tap("Wand");
  player.Wait(1);
  // Stops here if the wand was not counted, since the checks at the title depend on it.
  ASSERT_EQ(CollectiblesManager::Instance()->GetCollectiblesCount("Wands"), 1);

  Scenes::Load(kTitle);
  player.Wait(Title::kSetUpSeconds);
  EXPECT_EQ(RecordOf("Ann")->collectibles.at("Wands"), 1) << "kept in the profile on the way in";
  player.Tap("MoreButton");
  player.Tap("CollectionButton");
  player.Tap("WandsButton");
  const auto covered = [](int wand) { return IsShown(fmt::format("Wands/Shelf/Slots/Wand{}/Cover", wand)); };
  // One wand uncovers slot 0 only.
  EXPECT_TRUE(!covered(0) && covered(1));
  player.Tap("Wands/Sheet/Close");
  player.Tap("Collection/Sheet/Close");
  player.Tap("MoreInfo/Sheet/Close");

  // The counters at the title still hold Ann's wand; Bob's game must not take it over.
  CreateProfileInWandRoom(player, "Bob");
  PlayFirstTime(player);
  EXPECT_EQ(CollectiblesManager::Instance()->GetCollectiblesCount("Wands"), 0);
  Scenes::Load(kTitle);
  player.Wait(Title::kSetUpSeconds);
  // Bob's return writes his own count of 0, and Ann's record keeps the 1 from her visit.
  EXPECT_EQ(RecordOf("Bob")->collectibles.at("Wands"), 0);
  EXPECT_EQ(RecordOf("Ann")->collectibles.at("Wands"), 1);
}

}  // namespace
}  // namespace game
