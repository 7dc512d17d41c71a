#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_control.h"
#include "desktop/ui/hud/ui_manager.h"
#include "desktop/ui/map/location_control.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "interaction/hand/hand_control.h"
#include "interaction/hidden_objects/ho_behaviour.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item.h"
#include "playthrough/desktop_visitor.h"

namespace game {
namespace {

using namespace support;

constexpr float kFrame = 1.f / 30;

/// The words that the list of a search shows, entry by entry; the entries of things found are blank.
std::vector<std::string> WantedWords() {
  std::vector<std::string> words;
  for (const Ref<Object>& entry : FindObject("Bar/Wanted")->Children()) {
    const Ref<Object> label = entry->FindChild("Words");
    words.push_back(label && label->IsActive() ? label->Get<Text>()->text : "");
  }
  return words;
}

int Keepsakes(const std::string& kind) { return CollectiblesManager::Instance()->GetCollectiblesCount(kind); }

/// Presses the hint button once it can be pressed again, and follows the trail (the first one, or with `second` the one
/// that goes on to what a thing in the bag is used on) for as long as it flies.
std::vector<Vec2> HintTrail(Player& player, bool second) {
  player.WaitUntil([] { return Find<Button>("HintButton")->interactable; });
  player.Tap("HintButton");
  const std::string trail = second ? "HintButton/TrailToTarget" : "HintButton/Trail";
  std::vector<Vec2> path;
  for (float seconds = 0; seconds < 4; seconds += kFrame) {
    if (IsShown(trail)) path.push_back(Vec2(FindObject(trail)->Position()));
    player.Step();
  }
  return path;
}

/// Whether a trail ends circling round a place.
bool EndsRound(const std::vector<Vec2>& path, Vec2 centre) {
  return path.size() >= 20 && std::ranges::all_of(std::span(path).last(15), [&](Vec2 at) {
           return std::abs(glm::distance(at, centre) - 0.8f) <= 0.1f;
         });
}

/// Says whether a press of the hint button ends circling round what is named.
testing::AssertionResult HintCircles(Player& player, const std::string& thing, bool second = false) {
  const std::vector<Vec2> path = HintTrail(player, second);
  const Ref<Object> target = FindObject(thing);
  if (!target) return testing::AssertionFailure() << thing << " is not there";
  if (path.size() < 20) return testing::AssertionFailure() << "no trail";
  if (!EndsRound(path, Vec2(target->Position())))
    return testing::AssertionFailure() << "the trail ends at " << path.back().x << ", " << path.back().y
                                       << ", not round " << thing;
  return testing::AssertionSuccess();
}

/// Says whether a press of the hint button ends circling round one of the pieces that lie under `holder`.
testing::AssertionResult HintCirclesOneOf(Player& player, const std::string& holder) {
  const std::vector<Vec2> path = HintTrail(player, false);
  if (path.size() < 20) return testing::AssertionFailure() << "no trail";
  for (const Ref<Object>& piece : FindObject(holder)->Children()) {
    if (EndsRound(path, Vec2(piece->Position()))) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the trail ends at " << path.back().x << ", " << path.back().y
                                     << ", round none of what lies under " << holder;
}

using State = LocationControl::LocationState;

State StateOnTheMap(const std::string& location) {
  return Find<LocationControl>("Map/Panel/Locations/" + location)->state;
}

bool AllTasksDone() {
  return std::ranges::all_of(DiaryControl::Instance()->diary,
                             [](const records::DiaryData& task) { return task.taskState == records::TaskState::DONE; });
}

/// The things that the bag's file names, as a game started now would find them.
std::vector<std::string> BagFile() {
  SaveSystem::savedInventoryItems->clear();
  SaveSystem::LoadInventoryProgress();
  std::vector<std::string> names;
  for (const auto& record : *SaveSystem::savedInventoryItems) {
    if (record && record->item) names.push_back(record->item->itemName);
  }
  return names;
}

/// The things in the bag whose slot shows no picture.
std::vector<std::string> BlankSlots() {
  std::vector<std::string> blank;
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    if (!slot->slotUi->GetImage()->Enabled()) blank.push_back(slot->item->Name());
  }
  return blank;
}

/// A thing used up leaves the bag, and the bag's file, for good.
void ExpectGone(const Visitor& visitor, const std::string& item) {
  EXPECT_FALSE(visitor.InBag(item)) << item << " is back in the bag";
  EXPECT_THAT(BagFile(), testing::Not(testing::Contains(item))) << item << " is still in the bag's file";
}

/// The bag's file keeps the thing until what it was used on has played out its clip; the bar lets it go at once.
void UseUp(Player& player, Visitor& visitor, const std::string& item, const Target& target) {
  visitor.Use(item, target);
  EXPECT_FALSE(visitor.InBag(item)) << item << " is back in the bag";
  player.Wait(1);
  ExpectGone(visitor, item);
}

/// The tutorial's steps in grandmother's room, as its circles ask.
void PlayTutorial(Player& player, Visitor& visitor) {
  visitor.Click("Offer/Sheet/Play");
  visitor.Picture("tutorial-welcome");
  player.Wait(1);
  player.Tap(Target::AtPixel({900, 200}));
  player.Wait(0.6f);
  visitor.Picture("tutorial-look-down");
  visitor.LookDown();
  visitor.Take("Oilcan");
  visitor.LookUp();
  visitor.Picture("tutorial-oil");
  UseUp(player, visitor, "oil_can", "Latch");
  visitor.Take("Bell");
  visitor.Picture("tutorial-diary");
  visitor.Click("DiaryButton");
  visitor.Picture("diary");
  visitor.Click("Diary/Window/Close");
}

/// Grandmother's door, where the story's opening words are spoken before the player goes in.
void ArriveAtTheDoor(Visitor& visitor) {
  visitor.Picture("arrival");
  visitor.HearIntro();
  EXPECT_EQ(Preferences::GetInt("dialogueFinishedVessa"), 1);
  visitor.Enter("Door", "01_window");
  visitor.Picture("room");
}

/// The room's things and places fill the hint's registers, so the map marks the cottage as a place with things to do.
void ExpectTheCottageToHaveThingsToDo(Player& player) {
  player.Wait(0.6f);
  EXPECT_EQ(StateOnTheMap("Cottage*01_window"), State::currentWithAction);
}

/// Grandmother's room: the tutorial, the lantern, the chest and the basket of oddments.
void PlayGrandmothersRoom(Player& player, Visitor& visitor) {
  ExpectTheCottageToHaveThingsToDo(player);
  PlayTutorial(player, visitor);
  visitor.Take("Lantern");
  visitor.LookDown();
  EXPECT_TRUE(HintCircles(player, "ChestTrigger")) << "the chest holds the key";
  visitor.Click("Cat");
  EXPECT_THAT(Find<Text>("DescriptionBar/Words")->text, testing::HasSubstr("Moss"));
  visitor.Picture("described");
  visitor.Enter("ChestTrigger", "01_window_ZZ_chest");
  visitor.Picture("chest");
  EXPECT_TRUE(HintCircles(player, "Doorkey"));
  EXPECT_FALSE(IsShown("LookUp")) << "the room's arrows wait under the close-up";
  visitor.Take("Doorkey");
  visitor.Take("Wand");
  EXPECT_EQ(Keepsakes("Wands"), 1);
  visitor.Leave("Shut", "01_window");
  visitor.Enter("SewingBasketTrigger", "MG_01_oddments");
  visitor.Picture("oddments");
  EXPECT_TRUE(HintCirclesOneOf(player, "Items")) << "a thing on the rug that has its twin there";
  visitor.TidyOddments();
  player.WaitForScene("01_window");
  player.Wait(1);
  EXPECT_FALSE(IsShown("SewingBasketTrigger")) << "the basket is tidied away";
  EXPECT_TRUE(visitor.InBag("sewing_spool"));
  EXPECT_THAT(BlankSlots(), testing::IsEmpty());
  EXPECT_TRUE(HintCircles(player, "ArrowHint_up"))
      << "the room opens on its window again, and the hint goes by what is seen";
  visitor.LookDown();
  EXPECT_TRUE(HintCircles(player, "DoorHint_down_Trigger")) << "the key is taken: the chest is done with";
  UseUp(player, visitor, "cottage_key", "Door");
  visitor.Enter("DoorDownTrigger", "02_lane");
}

/// The lane: the miller, and his cart wheel. The guide, the help and the hint are at hand.
void PlayLane(Player& player, Visitor& visitor) {
  visitor.Picture("lane");
  visitor.Click("StrategyButton");
  visitor.Click("Guide/Book/Pages/Contents/Entries/The lane");
  visitor.Picture("guide");
  EXPECT_THAT(Find<Text>("Guide/Book/Ribbon/Title")->text, "The lane");
  visitor.Click("Guide/Book/Close");
  visitor.Click("SettingsButton");
  visitor.Click("OpenHelp");
  visitor.Click("Help/Forward");
  visitor.Picture("help");
  visitor.Click("Help/Close");
  visitor.Click("Panel/Choices/Continue");
  EXPECT_TRUE(HintCircles(player, "GrassWand"));
  visitor.Picture("hint");
  visitor.Enter("Miller", "DLG_02_miller");
  visitor.Picture("miller");
  visitor.Listen(6);
  player.WaitForScene("02_lane");
  EXPECT_EQ(StateOnTheMap("Mill*03_mill"), State::locked) << "the mill is known, and the cart blocks the way";
  EXPECT_EQ(StateOnTheMap("Lane*02_lane"), State::currentWithAction);
  visitor.Take("GrassWand");
  EXPECT_TRUE(HintCircles(player, "LaneTriggers/Wheel"));
  visitor.Enter("Wheel", "MG_02_wheel");
  visitor.Picture("wheel");
  EXPECT_TRUE(HintCircles(player, "Loose0"));
  visitor.MendWheel();
  player.WaitForScene("02_lane");
  player.Wait(1);
  EXPECT_FALSE(IsShown("Cart"));
  EXPECT_FALSE(IsShown("LaneTriggers/Oak")) << "the gate keeps the bell from the oak until the mill turns";
  EXPECT_EQ(StateOnTheMap("Mill*03_mill"), State::regular) << "the way is free";
  EXPECT_TRUE(HintCircles(player, "LaneTriggers/ToMill")) << "Torvin has had his say";
  visitor.Enter("ToMill", "03_mill");
}

/// The mill: the loft, the sacks, and the three repairs.
void PlayMill(Player& player, Visitor& visitor) {
  visitor.Picture("mill");
  EXPECT_TRUE(HintCircles(player, "TreeWand"));
  UseUp(player, visitor, "cottage_lantern", "LoftHatch");
  visitor.Enter("Loft", "HO_03_loft");
  visitor.Picture("loft");
  EXPECT_TRUE(HintCircles(player, "Broom"));
  visitor.SearchLoft(3);
  // A thing found leaves the list. The feathers count as one, on the entry of the first that was found.
  EXPECT_THAT(WantedWords(),
              testing::ElementsAre("", "Bucket", "Candle", "Gloves", "Hat", "Clock", "Feathers 2/3", "", "Feather"));
  visitor.Enter("PairsButton", "memory_MG");
  visitor.PlayPairs();
  player.WaitForScene("03_mill");
  player.Wait(1);
  visitor.Picture("after-loft");
  EXPECT_TRUE(visitor.InBag("mill_spanner"));
  EXPECT_THAT(BlankSlots(), testing::IsEmpty());
  EXPECT_TRUE(IsShown("LoftWindow/Searched/Card")) << "the yard says that the loft is done with";
  visitor.Take("LoftGhost");
  EXPECT_EQ(Keepsakes("Ghosts"), 1);
  EXPECT_FALSE(IsShown("LoftWindow")) << "the window goes once its keepsake is taken";
  visitor.Take("TreeWand");
  visitor.Enter("Sacks", "MG_03_sacks");
  visitor.Picture("sacks");
  EXPECT_TRUE(HintCircles(player, "Sack0")) << "nothing lies on it";
  visitor.ClearSacks();
  EXPECT_TRUE(HintCircles(player, "Cog"));
  visitor.Take("Cog");
  player.WaitForScene("03_mill", 2);
  player.Wait(0.6f);
  EXPECT_TRUE(HintCircles(player, "Sail", true)) << "the thread in the bag mends it";
  UseUp(player, visitor, "mill_cog", "Gearbox");
  UseUp(player, visitor, "sewing_spool", "Sail");
  UseUp(player, visitor, "mill_spanner", "Brake");
  EXPECT_TRUE(HintCircles(player, "Lever"));
  visitor.Click("Lever");
  player.Wait(1.5f);
  EXPECT_EQ(StateOnTheMap("Mill*03_mill"), State::disabled) << "the mill is done with";
  // The whole mill is at work: the tower says so, and the cog in the gearbox turns with the sails.
  EXPECT_TRUE(IsShown("TurningTower") && !IsShown("Tower"));
  EXPECT_TRUE(IsShown("WorkingGears") && !IsShown("Gears"));
  const float cogWas = FindObject("WorkingGears/Cog")->LocalAngles().z;
  player.Wait(0.25f);
  EXPECT_GT(std::abs(FindObject("WorkingGears/Cog")->LocalAngles().z - cogWas), 1.0f);
  visitor.Picture("mill-turning");
  visitor.Enter("Supper", "MG_03_supper");
  visitor.Picture("supper");
  EXPECT_TRUE(HintCirclesOneOf(player, "Supper/Blocks")) << "a thing on the table still to be paired";
  visitor.LaySupper();
  EXPECT_TRUE(HintCircles(player, "PuzzlePiece"));
  visitor.Take("PuzzlePiece");
  player.WaitForScene("03_mill", 2);
  player.Wait(0.6f);
}

/// Back in the lane by the map the gate is open, and the bell calls the lark home.
void PlayHomecoming(Player& player, Visitor& visitor) {
  visitor.Click("MapButton");
  visitor.Picture("map");
  EXPECT_TRUE(IsShown("Locations/Cottage*01_window") && IsShown("Locations/Lane*02_lane"));
  EXPECT_EQ(StateOnTheMap("Lane*02_lane"), State::withAction);
  EXPECT_TRUE(IsShown("Locations/Lane*02_lane/Busy"));
  // Started again at the mill, the player is there once more, with nothing left to do.
  EXPECT_EQ(StateOnTheMap("Mill*03_mill"), State::currentWithoutAction);
  visitor.Click("Locations/Lane*02_lane");
  player.WaitForScene("02_lane");
  player.Wait(0.8f);
  EXPECT_FALSE(IsShown("Gate"));
  EXPECT_TRUE(HintCircles(player, "Oak", true)) << "the bell calls the lark";
  UseUp(player, visitor, "lark_bell", "Oak");
  visitor.Enter("Lark", "DLG_02_song");
  visitor.Listen(4);
  player.Wait(1);
  visitor.Picture("the-end");
  EXPECT_TRUE(AllTasksDone());
  EXPECT_EQ(Keepsakes("Wands"), 3);
  EXPECT_EQ(Keepsakes("Puzzle"), 1);
  visitor.Enter("Fin", "00_00_Main_Menu");
  visitor.Picture("title-after-the-story");
  EXPECT_FALSE(GameManager::Instance()->finishedGame) << "only the scene that holds the manager opens the extras";
}

TEST(DesktopStory, PlaysFromANewProfileThroughTheVillageBackToTheTitle) {
  Player player = Player::Launch({.edition = "desktop", .frameSeconds = kFrame});
  Visitor visitor(player);
  visitor.PassSplash();
  visitor.MakeProfile("Vessa");
  visitor.Play();
  ASSERT_EQ(Scenes::ActiveName(), "00_01_doorstep");
  ArriveAtTheDoor(visitor);
  PlayGrandmothersRoom(player, visitor);
  PlayLane(player, visitor);

  // Closed and started again, the game takes up where it was left.
  player.Restart();
  visitor.PassSplash();
  visitor.Play();
  ASSERT_EQ(Scenes::ActiveName(), "03_mill");
  for (const char* item : {"cottage_lantern", "lark_bell", "sewing_spool"}) EXPECT_TRUE(visitor.InBag(item)) << item;
  for (const char* item : {"oil_can", "cottage_key"}) ExpectGone(visitor, item);
  EXPECT_THAT(BlankSlots(), testing::IsEmpty());

  PlayMill(player, visitor);
  player.Restart();
  visitor.PassSplash();
  visitor.Play();
  ASSERT_EQ(Scenes::ActiveName(), "03_mill");
  EXPECT_TRUE(visitor.InBag("lark_bell"));
  for (const char* item : {"oil_can", "cottage_key", "cottage_lantern", "mill_cog", "sewing_spool", "mill_spanner"})
    ExpectGone(visitor, item);
  EXPECT_THAT(BlankSlots(), testing::IsEmpty());
  EXPECT_TRUE(IsShown("TurningTower") && IsShown("WorkingGears")) << "the mill is still at work";

  PlayHomecoming(player, visitor);
}

/// The book and a talk lie over the lane: the pointer over them meets nothing of the lane, so Torvin beneath shows no
/// lens, as he does with nothing over him.
TEST(DesktopStory, ThePointerMeetsNothingOfTheLaneUnderTheGuideOrATalk) {
  Player player = Player::In("02_lane", {.edition = "desktop", .frameSeconds = kFrame});
  player.WaitForScene("02_lane");
  player.Wait(0.6f);
  Visitor visitor(player);
  const Target overTorvin = Target::AtPixel(Target("Miller").Middle());
  const auto lensAt = [&](const Target& point) {
    player.Hover(Target::AtPixel({640, 40}));
    player.Step(2);
    player.Hover(point);
    player.Step(3);
    return HandControl::Instance()->state == HandControl::HandStates::lookFor;
  };
  EXPECT_TRUE(lensAt(overTorvin));
  visitor.Click("StrategyButton");
  EXPECT_FALSE(lensAt(overTorvin)) << "under the book";
  visitor.Click("Guide/Book/Close");
  EXPECT_TRUE(lensAt(overTorvin));
  visitor.Enter("Miller", "DLG_02_miller");
  EXPECT_FALSE(lensAt(overTorvin)) << "under the talk";
}

/// Eight clicks on nothing in a row cost an expert a few seconds, under a veil that takes the clicks.
TEST(DesktopStory, AnExpertWhoClicksAboutWildlyIsHeldUpForAWhile) {
  Player player = Player::In("02_lane", {.edition = "desktop", .frameSeconds = kFrame});
  player.WaitForScene("02_lane");
  player.Wait(0.6f);
  PlayerProfile::Instance()->difficulty = "expert";
  const Target sky = Target::AtPixel({320, 640});
  const auto veiled = [] { return Find<SpriteRenderer>("MissClicks/Penalty")->color.a > 0.3f; };
  for (int miss = 0; miss < 7; ++miss) player.Tap(sky);
  player.Wait(0.5f);
  EXPECT_FALSE(veiled());
  EXPECT_TRUE(player.CanTap("Miller"));

  player.Tap(sky);
  player.Wait(0.5f);
  EXPECT_TRUE(veiled());
  EXPECT_FALSE(player.CanTap("Miller")) << "the veil takes the clicks";
  EXPECT_EQ(PlayerProfile::Instance()->globalMissclicks, 8);
  player.Wait(3);
  EXPECT_FALSE(veiled());
  EXPECT_TRUE(player.CanTap("Miller"));
}

/// Straight to a scene, the game plays on a guest's profile, made as the title would make one, and keeps to it.
TEST(DesktopStory, GoingStraightToAScenePlaysOnAGuestsProfileAndKeepsIt) {
  Player player = Player::In("02_lane", {.edition = "desktop", .frameSeconds = kFrame});
  Visitor visitor(player);
  player.WaitForScene("02_lane");
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Guest");
  EXPECT_EQ(PlayerProfile::Instance()->tutorial, TutorialState::DONTPLAY) << "the tutorial is not offered";
  EXPECT_FALSE(IsShown("Offer"));
  visitor.Take("GrassWand");

  player.Restart("03_mill");
  player.WaitForScene("03_mill");
  player.Wait(0.6f);
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Guest");
  EXPECT_EQ(Keepsakes("Wands"), 1);
  EXPECT_TRUE(SaveSystem::DoesFileExists(SaveSystem::ProfileFile("02_lane.it")));
}

TEST(DesktopStory, GoingStraightToASceneLaidOverALocationOpensTheLocationBeneath) {
  for (const auto& [scene, location] : {std::pair{"01_window_ZZ_chest", "01_window"},
                                        {"DLG_02_miller", "02_lane"},
                                        {"MG_03_supper", "03_mill"},
                                        {"01_04_orchard_ZZ_basket", "01_04_orchard"},
                                        {"keepsake_room_ZZ_sideboard", "keepsake_room"},
                                        {"lane_porch_ZZ_mailbox", "lane_porch"},
                                        {"memory_MG", "HO_03_loft"}}) {
    SCOPED_TRACE(scene);
    Player player = Player::In(scene, {.edition = "desktop", .frameSeconds = kFrame});
    player.WaitForScene(scene);
    EXPECT_TRUE(Scenes::Find(location));
    EXPECT_TRUE(Camera::Main()) << "something to see it through";
  }
}

// The room is left while the latch still gives, for another room, for a puzzle that hides the bag, or by the map,
// which hides the bag before it travels, also on the way back. The use is lost with the room: the can is back, the
// latch shut. The next use spends the can for good.
TEST(DesktopStory, AThingUsedAsTheRoomIsLeftComesBackAndIsSpentForGoodNextTime) {
  struct Journey {
    const char* away;
    bool byTheMap, backByTheMap;
  };
  for (const auto& [away, byTheMap, backByTheMap] : {Journey{"02_lane", false, false},
                                                     {"MG_01_oddments", false, false},
                                                     {"02_lane", true, false},
                                                     {"02_lane", true, true}}) {
    SCOPED_TRACE(fmt::format("{}{}{}", away, byTheMap ? " by the map" : "", backByTheMap ? " and back" : ""));
    Player player = Player::In("01_window", {.edition = "desktop", .frameSeconds = kFrame});
    Visitor visitor(player);
    player.WaitForScene("01_window");
    player.Wait(0.6f);
    visitor.LookDown();
    visitor.Take("Oilcan");
    visitor.LookUp();
    visitor.StartUsing("oil_can", "Latch");
    player.Wait(0.1f);
    if (byTheMap) UIManager::Instance()->SetUI(false);
    Scenes::Load(away);
    player.WaitForScene(away);
    player.Wait(1);
    if (backByTheMap) UIManager::Instance()->SetUI(false);
    Scenes::Load("01_window");
    player.WaitForScene("01_window");
    player.Wait(1);
    EXPECT_TRUE(visitor.InBag("oil_can"));
    EXPECT_THAT(BagFile(), testing::Contains("oil_can"));

    UseUp(player, visitor, "oil_can", "Latch");
    player.Restart("01_window");
    player.WaitForScene("01_window");
    player.Wait(1);
    ExpectGone(visitor, "oil_can");
  }
}

// The map is opened and shut while the latch still gives: the bag is hidden and filled again, but the can is being
// spent and does not come back.
TEST(DesktopStory, AThingBeingUsedStaysOutOfTheBagWhenTheBagIsShownAgain) {
  Player player = Player::In("01_window", {.edition = "desktop", .frameSeconds = kFrame});
  Visitor visitor(player);
  player.WaitForScene("01_window");
  player.Wait(0.6f);
  visitor.LookDown();
  visitor.Take("Oilcan");
  visitor.LookUp();
  visitor.StartUsing("oil_can", "Latch");
  player.Step();
  UIManager::Instance()->SetUI(false);
  player.Step();
  UIManager::Instance()->SetUI(true);
  player.Step();
  EXPECT_FALSE(visitor.InBag("oil_can")) << "back while the latch gives";
  player.Wait(1);
  ExpectGone(visitor, "oil_can");
  player.Restart("01_window");
  player.WaitForScene("01_window");
  player.Wait(1);
  ExpectGone(visitor, "oil_can");
}

// The can flies to the bag as the room goes; it never lands, but its slot shows it all the same.
TEST(DesktopStory, AThingTakenAsTheRoomIsLeftShowsInTheBag) {
  Player player = Player::In("01_window", {.edition = "desktop", .frameSeconds = kFrame});
  Visitor visitor(player);
  player.WaitForScene("01_window");
  player.Wait(0.6f);
  visitor.LookDown();
  player.Tap("Oilcan");
  player.Wait(0.1f);
  Scenes::Load("02_lane");
  player.WaitForScene("02_lane");
  player.Wait(1);
  EXPECT_TRUE(visitor.InBag("oil_can"));
  EXPECT_THAT(BlankSlots(), testing::IsEmpty());
}

TEST(DesktopStory, TheOddmentsCanBeLeftAsTheyLie) {
  Player player = Player::In("MG_01_oddments", {.edition = "desktop", .frameSeconds = kFrame});
  player.WaitFor("Leave");
  player.Tap("Leave");
  player.WaitForScene("01_window");
  EXPECT_FALSE(Scenes::Find("MG_01_oddments"));
}

TEST(DesktopStory, GoingStraightToTheMemoryGameDealsAPairForEachThingStillHiddenInItsSearch) {
  Player player = Player::In("memory_MG", {.edition = "desktop", .frameSeconds = kFrame});
  player.WaitForScene("memory_MG");
  player.Wait(0.6f);
  EXPECT_EQ(FindObject("Coins")->ChildCount(), 2 * HoBehaviour::HoItemsNumber());
  EXPECT_GT(HoBehaviour::HoItemsNumber(), 0);
}

}  // namespace
}  // namespace game
