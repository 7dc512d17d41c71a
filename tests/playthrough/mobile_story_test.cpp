/*
 * Plays the mobile story through a Tourist, who reaches the title, enters the village and plays
 * its tasks, and checks what is left behind. Progress turns the visible state into a map of
 * strings, so that two moments can be compared whole: before and after a restart, with and without
 * cutscenes, on two devices, or at the start of a new game. The last tests read the story's data
 * for missing texts and miscounted achievements, and listen to the opening.
 */
#include "core/localization/localization_manager.h"
#include "core/map/character_movement_controller.h"
#include "core/map/tq_map_object.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "engine/media/audio_source.h"
#include "engine/services/local/folder_storage.h"
#include "interaction/room.h"
#include "meta/building/building_slot_info.h"
#include "playthrough/tourist.h"
#include "story/audio/audio_manager_mobile.h"
#include "story/cutscenes/cutscene_sequence.h"
#include "story/dialogue/dialogue.h"
#include "support/menus.h"
#include "ui/achievements/achievement_manager_mobile.h"

namespace game {
namespace {

using namespace support;

constexpr float kLongFrame = 1.f / 20;

// Lists the tasks day by day as copies, so their states are those at the time of the call; ask
// again after playing to see a change.
std::vector<TaskData> AllTasks() {
  std::vector<TaskData> all;
  for (const Ref<Day>& day : DaysController::Instance()->daysList)
    std::ranges::copy(day->tasks, std::back_inserter(all));
  return all;
}

/// What the player has achieved, as the map and the wallet show it. The profile is not consulted.
std::map<std::string, std::string> Progress() {
  // Entries are keyed by name, so objects that share a name share one entry and the last one seen
  // fills it.
  const GameResources& wallet = *GameResources::Instance();
  std::map<std::string, std::string> seen{
      {"wallet", fmt::format("{} {} {} {}", wallet.Coins(), wallet.Hint(), wallet.Skip(), wallet.Level())}};
  for (const TaskData& task : AllTasks()) {
    seen[task.taskLevel.levelName] = fmt::format("{} {}", static_cast<int>(task.taskState), task.cutsceneWatched);
  }
  for (const auto& slot : FindAll<BuildingSlotInfo>()) seen[slot->Name()] = std::to_string(slot->currentChoice);
  for (const auto& change : FindAll<TqMapObject>()) seen[change->Name()] = "shown";
  for (const auto& character : FindAll<CharacterMovementController>()) {
    const Vec3 at = character->Owner().Position();
    // Places are rounded to tenths, so an x of 1.26 is kept as 13 and tiny differences after a
    // restart do not count. Height is left out.
    seen[character->Name()] = fmt::format("{} {}", std::lround(at.x * 10), std::lround(at.z * 10));
  }
  for (const Ref<Object>& prop : SceneController::Instance()->itemsList) {
    // A hidden prop gets no entry at all, so one that appears or vanishes makes two maps differ.
    if (prop->IsActive()) seen[prop->Name()] = prop->Path();
  }
  return seen;
}

void Resume(Player& player, Tourist& tourist) {
  player.Restart();
  tourist.ReachTitle();
  tourist.Enter();
}

// Reads the lines logged so far, so it belongs at the end of a test.
void ExpectNothingMissing() {
  for (const char* complaint : {"doesn't exist!", "not found", "goes on without", "no valid asset", "Failed"}) {
    for (const std::string& line : LoggedLines()) EXPECT_THAT(line, Not(testing::HasSubstr(complaint)));
  }
}

TEST(MobileStory, PlaysFromAnEmptyFolderToItsEndAndSurvivesARestartEachMorning) {
  Player player = Player::Launch({.frameSeconds = kLongFrame});
  Tourist tourist(player);
  tourist.ReachTitle();
  tourist.Enter();

  const std::vector<TaskData> tasks = AllTasks();
  for (const TaskData& task : tasks) {
    SCOPED_TRACE(task.taskLevel.levelName);
    // The first task of each day after the first is the morning: the state is noted, the game
    // restarted and the state compared before the task is played.
    if (task.taskID == 1 && task.dayID > 1) {
      const auto before = Progress();
      Resume(player, tourist);
      EXPECT_EQ(Progress(), before);
    }
    ASSERT_FALSE(Tourist::StoryIsOver());
    // Compares the story's own position with the list, so a skipped or repeated task fails where
    // it happens and not at the end.
    ASSERT_EQ(Tourist::CurrentTask().taskLevel.levelName, task.taskLevel.levelName);
    // The cutscenes of days 1 and 2 are watched and those from day 3 on are skipped, so one run
    // covers both ways.
    tourist.skipsCutscenes = task.dayID > 2;
    tourist.PlayTask();
  }

  ASSERT_TRUE(Tourist::StoryIsOver());
  TapSoon(player, "ToBeContinued/Sheet/Yes");
  player.Wait(3);
  const auto atTheEnd = Progress();
  // Hidden objects are included, since Brambles must be found and be the one name that is not
  // active.
  for (const auto& change : FindAll<TqMapObject>(Inactive::Include)) {
    EXPECT_EQ(change->Owner().IsActive(), change->Name() != "Brambles") << change->Name();
  }
  for (const auto& slot : FindAll<BuildingSlotInfo>())
    EXPECT_NE(slot->currentChoice, BuildingSlotInfo::kNoChoice) << slot->Name();

  Resume(player, tourist);
  EXPECT_EQ(Progress(), atTheEnd);
  ExpectNothingMissing();
}

TEST(MobileStory, TheFirstTaskIsWonTwoRoomsAwayAndClearsTheBrambles) {
  Player player = Player::In("02-mob", {.frameSeconds = kLongFrame});
  Tourist tourist(player);
  tourist.GoHome();
  tourist.StartTask();
  // Knocks at most three times and stops as soon as the key is out.
  for (int knock = 0; knock < 3 && !IsShown("DoorKey"); ++knock) player.Tap("Jar");
  Take(player, "DoorKey");
  // Take names the object in the scene and Use the item in the bag: DoorKey is picked up and
  // door_key is used.
  Use(player, "door_key", "Door");
  TapSoon(player, "Inside");
  Arrive(player, "01_02_frontParlour");

  Begin(player);
  player.Tap("CupboardDoor");
  Take(player, "Hammer");
  for (const char* breakable : {"Crate", "PiggyBank"}) Use(player, "claw_hammer", breakable);
  for (const char* thing : {"Tinder", "Gear", "BehindThePicture", "ChestKey"}) Take(player, thing);
  Use(player, "some_tinder", "Candle");
  Use(player, "chest_key", "Chest");
  Take(player, "MusicBox");
  // The box is tapped again in its slot, and only then is the gear put on its Spindle.
  Take(player, SlotOf("old_music_box"));
  Use(player, "brass_gear", "Spindle");
  for (const char* thing : {"Bucket", "Plant", "Tulip"}) Take(player, thing);
  Use(player, "pink_tulip", "VaseMouth");

  tourist.GoHome();
  EXPECT_EQ(AllTasks().front().taskState, LevelsController::TaskState::done);
  EXPECT_EQ(Tourist::CurrentTask().taskID, 2);
  EXPECT_FALSE(IsShown("Brambles"));
}

TEST(MobileStory, SkippingTheCutscenesLeavesTheVillageAsWatchingThemDoes) {
  // Each call plays in a game of its own and reads Progress while that game still runs, so the two
  // results share nothing but the starting scene.
  const auto afterTwoDays = [](bool skipping) {
    Player player = Player::In("02-mob", {.frameSeconds = kLongFrame});
    Tourist tourist(player);
    tourist.skipsCutscenes = skipping;
    tourist.GoHome();
    while (Tourist::CurrentTask().dayID <= 2) tourist.PlayTask();
    // Two watched days count 2 and two skipped days count 0, which proves that the flag really led
    // to two different runs.
    EXPECT_EQ(XmlLoader::profile->DaysSys.FinishedDialogueWithoutSkip, skipping ? 0 : 2);
    return Progress();
  };
  const auto watched = afterTwoDays(false);
  EXPECT_EQ(afterTwoDays(true), watched);
}

TEST(MobileStory, AnotherDeviceGetsTheVillageFromTheCloud) {
  const auto logIn = [](Player& player, Tourist& tourist) {
    tourist.ReachTitle();
    TapSoon(player, "LogIn");
    player.Wait(4);
  };
  // Declared before both games, so the folder outlives them.
  const TemporaryFolder cloud;
  const auto shareCloud = [&] {
    // Links the game's storage folder to the common one, so what the first device stores there is
    // what the second one finds.
    std::filesystem::create_directory_symlink(cloud.path, FolderStorage::Folder().Native());
  };

  std::map<std::string, std::string> onFirstDevice;
  {
    // This game ends with the block, before the second device starts; only the cloud folder and
    // the noted progress are carried over.
    Player player = Player::Launch({.frameSeconds = kLongFrame, .prepare = shareCloud});
    Tourist tourist(player);
    logIn(player, tourist);
    tourist.Enter();
    tourist.PlayTask();
    tourist.PlayTask();
    onFirstDevice = Progress();
  }

  Player player = Player::Launch({.frameSeconds = kLongFrame, .prepare = shareCloud});
  Tourist tourist(player);
  logIn(player, tourist);
  TapSoon(player, "TakeCloud");
  tourist.Enter();
  EXPECT_EQ(Progress(), onFirstDevice);
}

TEST(MobileStory, ANewGameBeginsInTheSleepingVillage) {
  Player player = Player::In("02-mob", {.frameSeconds = kLongFrame});
  Tourist tourist(player);
  tourist.GoHome();
  const auto atFirst = Progress();
  tourist.PlayTask();
  tourist.PlayTask();
  // Without a change here, the comparison at the end would hold even if starting over did nothing.
  ASSERT_NE(Progress(), atFirst);

  player.Restart();
  tourist.ReachTitle();
  for (const char* button : {"NewGame", "StartOver/Sheet/Yes", "Casual"}) TapSoon(player, button);
  tourist.GoHome();
  EXPECT_EQ(Progress(), atFirst);
}

/// The keys of all that is said or shown in a cutscene.
std::vector<std::string> TextsOf(const Cutscene& cutscene) {
  std::vector<std::string> keys;
  for (const auto& step : cutscene.sequences) {
    if (step->Is(Cutscene::SequenceType::BlackScreen)) keys.push_back(step->blackScreenSettings.textLocalization);
    // A step without dialogue adds no lines, though a black screen may already have given its
    // text.
    if (!step->GetDialogue()) continue;
    for (const auto& line : step->GetDialogue()->sequences) keys.push_back(line.textLocalizationKey);
  }
  return keys;
}

TEST(MobileStory, IsToldInBothLanguages) {
  const Player player = Player::In("02-mob");
  // The opening cutscene belongs to no task, so its texts are gathered apart from those in the
  // loop.
  std::vector<std::string> keys = TextsOf(*DaysController::Instance()->firstCutscene);
  for (const auto& character : SceneController::Instance()->characters) keys.push_back(character.nameLocalizationKey);
  for (const TaskData& task : AllTasks()) {
    keys.push_back(task.taskTextLocalizationKey);
    std::ranges::copy(TextsOf(*task.taskFinishedCutscene), std::back_inserter(keys));
  }
  for (const char* language : {"", "DE"}) {
    LocalizationManager::Instance()->LoadLocalization(language);
    for (const std::string& key : keys)
      EXPECT_TRUE(LocalizationManager::Instance()->HasLocalText(key)) << key << ' ' << language;
  }
}

TEST(MobileStory, TheOpeningHasMusicAmbienceAndAVoice) {
  Player player = Player::In("02-mob", {.frameSeconds = kLongFrame});
  const Ref<AudioManagerMobile> mixer = AudioManagerMobile::Instance();
  // Plays on just until the voice sounds, so that the window, music and ambience are checked at
  // that same moment.
  Tourist(player).CarryOnUntil([&] { return mixer->dialogAudioSource->IsPlaying(); });
  EXPECT_TRUE(IsShown("Dialogue/Dialogue"));
  EXPECT_TRUE(mixer->musicAudioSource->IsPlaying());
  EXPECT_TRUE(mixer->ambientAudioSources.front()->IsPlaying());
}

TEST(MobileStory, EachDaysAchievementAsksForAllItsTasks) {
  const Player player = Player::In("02-mob");
  using Achievement = AchievementMobile::Achievement;
  for (const AchievementDataMobile& data : AchievementManagerMobile::Instance()->achievements) {
    if (data.achievement < Achievement::COMPLETE_1_DAY || data.achievement > Achievement::COMPLETE_15_DAYS) continue;
    // Counts from the one-day achievement, which gives day 1; the one two places after it gives
    // day 3. This needs the enumerators between the two bounds to stay in day order without gaps.
    const int dayId = static_cast<int>(data.achievement) - static_cast<int>(Achievement::COMPLETE_1_DAY) + 1;
    const Ref<Day> day = DaysController::Instance()->GetDay(dayId);
    // Stops here when the day is missing, since the next line reads its tasks.
    ASSERT_TRUE(day) << "the story has no day " << dayId;
    EXPECT_EQ(data.coununterMaxValue, Count(day->tasks)) << "day " << dayId;
  }
}

}  // namespace
}  // namespace game
