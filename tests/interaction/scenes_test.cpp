// Plays the sample scenes to their ends.
#include "engine/content/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "interaction/hidden_objects/hidden_object.h"
#include "interaction/hidden_objects/minigame_ho.h"
#include "interaction/items/item_behaviour.h"
#include "room.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(Cottage, TheKeyFromTheJarOpensTheWayIn) {
  Player player = Player::In("01_01_cottageDoor");
  Begin(player);
  player.Screenshot("cottage_door");
  // The key is looked for before each tap, so it may not appear until the third.
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_FALSE(IsShown("DoorKey"));
    player.Tap("Jar");
  }
  Take(player, "DoorKey");
  Use(player, "door_key", "Door");
  player.Hover("Inside");
  // The label is made from the name of the scene the way leads to, without its number.
  EXPECT_EQ(TextOf("HoverBox/Words"), "Front Parlour");
  player.Screenshot("cottage_open");
  player.Tap("Inside");
  Arrive(player, "01_02_frontParlour");

  Begin(player);
  player.Tap("BehindThePicture");
  player.WaitFor("ChestKey", 2);
}

TEST(Cottage, ThreeChoresWinTheParlour) {
  Player player = Player::In("01_02_frontParlour");
  Begin(player);
  player.Screenshot("parlour");
  // The hammer lies behind the cupboard door and must be out of reach until that is opened.
  EXPECT_FALSE(player.CanTap("Hammer"));
  player.Tap("CupboardDoor");
  Take(player, "Hammer");
  Use(player, "claw_hammer", "Crate");
  Take(player, "Tinder");
  Use(player, "some_tinder", "Candle");
  EXPECT_TRUE(IsShown("Flame"));

  player.Tap("BehindThePicture");
  player.Wait(1);
  player.Screenshot("parlour_niche");
  Take(player, "ChestKey");
  // The niche closes by itself once the key has been taken out of it.
  EXPECT_FALSE(IsShown("Niche"));
  Use(player, "chest_key", "Chest");
  Take(player, "MusicBox");
  // The minus marks a thing that still lacks a part. A tap on its slot opens nothing until the
  // gear is in the bar and the plus has taken its place.
  EXPECT_TRUE(SlotOf("old_music_box")->minus->IsActive());
  player.Tap(SlotOf("old_music_box"));
  EXPECT_FALSE(IsShown("Mechanism"));

  // The hammer stayed in the bar after the crate because it has a second use. After the piggy bank
  // it is gone, as the list below shows.
  Use(player, "claw_hammer", "PiggyBank");
  Take(player, "Gear");
  EXPECT_THAT(Inventory(), ElementsAre("old_music_box", "brass_gear"));
  EXPECT_TRUE(SlotOf("old_music_box")->plus->IsActive());
  player.Tap(SlotOf("old_music_box"));
  // The mechanism needs time to open before the gear can be chosen and set on the spindle.
  player.Wait(1);
  player.Tap(SlotOf("brass_gear"));
  player.Screenshot("parlour_music_box");
  player.Tap("Spindle");
  player.Wait(2.5f);
  EXPECT_FALSE(IsShown("Mechanism"));

  player.Tap("Bucket");
  player.Tap("Plant");
  EXPECT_FALSE(IsShown("Bucket"));
  Take(player, "Tulip");
  // The vase is the last chore, so the game may not be won while the tulip is still in hand.
  EXPECT_FALSE(TheMinigame()->Finished());
  Use(player, "pink_tulip", "VaseMouth");
  EXPECT_TRUE(IsShown("VaseMouth/Tulip"));
  EXPECT_THAT(Inventory(), ElementsAre());
  player.Screenshot("parlour_done");
  player.WaitUntil(MinigameWon);
}

void FindHidden(Player& player, const Ref<Object>& thing) {
  // The thing must carry a hidden object, as the result is used without a check. It is fetched
  // before the tap, while the thing still exists.
  const auto hidden = std::dynamic_pointer_cast<HiddenObject>(RunTimeItemOn(thing));
  // A thing in a locked category cannot be found yet, so the wait lasts until the category opens.
  // One without a category goes straight on.
  player.WaitUntil([&] { return !hidden->categorized || !hidden->categorized->locked; });
  player.Tap(thing);
  player.WaitUntil([&] { return !thing; }, 1);
}

TEST(HiddenObjects, EachFindLeavesTheBarAndTheLastWins) {
  // Each scene lists its things differently: as a black silhouette, as a name, or as one counter
  // for all. The function tells whether the first thing still stands there as not found.
  const std::map<std::string, std::function<bool()>> firstIsListed{
      {"attic_HO",
       [] { return SlotOf("violin")->slotImage->Enabled() && SlotOf("violin")->slotImage->color == Color::kBlack; }},
      {"kitchen_HO",
       [] { return SlotOf("carrot")->slotText->Owner().IsActive() && SlotOf("carrot")->slotText->text == "Carrot"; }},
      {"workshop_HO",
       [] { return HiddenObjectBar()->ChildCount() == 1 && SlotOf("bolt")->slotText->text == "Bolts 0/12"; }}};
  for (const auto& [scene, isListed] : firstIsListed) {
    SCOPED_TRACE(scene);
    // The search is entered from another scene, through the game manager, and not opened directly
    // as in the tests below.
    Player player = Player::In("lanterns");
    GameManagerMobile::Instance()->LoadScene(scene, true, true);
    Arrive(player, scene);
    player.WaitFor("Description");
    Begin(player);
    player.Screenshot(scene);
    EXPECT_TRUE(isListed());
    // Only the bag's slots give way to the list: the bag's picture stays, under the list's own.
    EXPECT_FALSE(InventoryBar()->IsActiveInHierarchy());
    EXPECT_TRUE(IsShown("Inventory/Picture") && IsShown("Inventory/WantedBack"));

    for (const Ref<Object>& thing : HiddenObject::AllUnderItems()) {
      EXPECT_FALSE(TheMinigame()->Finished());
      FindHidden(player, thing);
      // This has to fail from the first find on, so violin and carrot must be the first things
      // under the items. SlotOf is asked anew each time, which relies on the slot staying when its
      // picture or text goes off.
      EXPECT_FALSE(isListed());
    }
    // The other two scenes have no bolt, so SlotOf gives null there and the check is passed over.
    if (const auto counter = SlotOf("bolt")) EXPECT_EQ(counter->slotText->text, "Bolts 12/12");
    player.WaitUntil(MinigameWon);
    EXPECT_FALSE(Logged("Please assign"));
  }
}

TEST(HiddenObjects, TheCounterReadsTheTwoCharactersBeforeTheFirstSlash) {
  Player player = Player::In("workshop_HO");
  Begin(player);
  const Ref<Text> counter = SlotOf("bolt")->slotText;
  const std::vector<Ref<Object>> things = HiddenObject::AllUnderItems();
  // The two characters before the first slash are "ts", which is no number and counts as 0, so the
  // find gives 1. The whole text is then written anew, without "Nuts/".
  counter->text = "Nuts/Bolts 5/12";
  FindHidden(player, things.at(0));
  EXPECT_EQ(counter->text, "Bolts 1/12");
  // Both digits are read, so "10" becomes 11. The count lives in this text alone: a separate tally
  // would say 2 after the second find.
  counter->text = "Bolts 10/12";
  FindHidden(player, things.at(1));
  EXPECT_EQ(counter->text, "Bolts 11/12");
}

TEST(HiddenObjects, TheLastFindsMayEndInOneFrame) {
  Player player = Player::In("kitchen_HO");
  Begin(player);
  // The action is called directly, without taps or waits, so that all things are on their way out
  // at once and none is the clear last one.
  for (const Ref<Object>& thing : HiddenObject::AllUnderItems()) thing->Get<ItemBehaviour>()->AddItemAction();
  player.WaitUntil(MinigameWon);
}

TEST(HiddenObjects, TheListNamesThingsAsTheirDefinitionsDo) {
  // The language is set before the scene loads. The list still shows the text of the definition,
  // unlike the captions in the bar, which are translated.
  Player player = Player::In("kitchen_HO", {.prepare = [] { Preferences::SetText("localization", "DE"); }});
  Begin(player);
  EXPECT_EQ(SlotOf("carrot")->slotText->text, "Carrot");
}

/// One thing to find, in a scene with or without the mobile edition's interface.
Player WithOneHiddenThing(bool bare) {
  // Search starts inactive, so a test can prepare it before it first wakes. Its one thing is
  // marked as a hidden object in the data file.
  return Player::InYaml(R"(
  - use: kit/camera
  - use: kit/items
  - {name: Search, active: false, MinigameHo: {hoItems: [Items/Thing]}}
  - name: Items
    children: [{use: kit/thing, name: Thing, ItemBehaviour: {item: test/thing}}])",
                        {.files = {{"data/test.yaml", "Item:\n  thing: {itemType: hiddenObject}\n"}}, .bare = bare});
}

TEST(HiddenObjects, ASearchStartsAsEveryMinigameAndOnlyTheMobileInterfaceEndsIt) {
  for (const bool bare : {false, true}) {
    SCOPED_TRACE(bare ? "without the interface" : "with it");
    Player player = WithOneHiddenThing(bare);
    const auto search = FindObject("Search", Inactive::Include)->Get<MinigameHo>();
    // The flag is raised beforehand so that its being cleared shows that the start has run.
    search->isReset = true;
    search->Owner().SetActive(true);
    player.Step();
    EXPECT_FALSE(search->isReset);

    player.Tap("Thing");
    player.WaitUntil([] { return Logged("TQ: Picked HO"); }, 1);
    // The find itself is logged in both cases, but the search counts as finished just where the
    // interface is present.
    EXPECT_EQ(search->Finished(), !bare);
  }
}

TEST(HiddenObjects, AMorphingOneIsFoundOnlyInItsOwnLook) {
  Player player = Player::In("attic_HO");
  Begin(player);
  EXPECT_FALSE(IsShown("Ghost"));
  player.WaitUntil([] { return IsShown("Ghost"); });
  // The tap falls where the teddy is while the ghost shows in its place, so the slot must keep its
  // picture.
  player.Tap("teddy");
  player.Wait(1);
  EXPECT_TRUE(SlotOf("teddy")->slotImage->Enabled());

  FindHidden(player, FindObject("teddy", Inactive::Include));
  EXPECT_FALSE(SlotOf("teddy")->slotImage->Enabled());
  // Inactive objects are searched too, so the ghost has to be destroyed with the find and not
  // merely hidden.
  EXPECT_FALSE(FindObject("Ghost", Inactive::Include));
}

TEST(Differences, AMissWipesTheMarksAndFiveFindsWin) {
  Player player = Player::In("differences");
  Begin(player);
  const Ref<Object> marks = FindObject("Marks");
  // Twin0 and Spot0 are two sides of the same difference. Each difference gets two marks and the
  // repeated one adds none, so three taps make 4 marks.
  for (const char* spot : {"Twin0", "Spot0", "Spot1"}) player.Tap(spot);
  EXPECT_EQ(marks->ChildCount(), 4);
  player.Wait(0.5f);
  player.Screenshot("differences");

  // This point lies beside every difference. The miss also forgets the finds, so the first two
  // have to be found again below.
  player.Tap(Target::AtWorld({-1, -1.8, 0}));
  EXPECT_EQ(marks->ChildCount(), 0);
  for (const char* spot : {"Spot0", "Twin1", "Twin2", "Spot3", "Twin4"}) {
    EXPECT_FALSE(TheMinigame()->Finished());
    player.Tap(spot);
  }
  player.WaitUntil(MinigameWon);
}

// A spot under the root is found with it, also one that is not marked as its part.
TEST(Differences, FindingADifferenceFindsEverySpotAmongItsParts) {
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    ObjectDifferences:
      checkPrefab: template:search/mark
      checkHolder: Marks
      differencesLocations: Differences
      blockers: Picture
      resetEvents: [{call: ObjectDifferences.Reset}]
  - {name: Picture, position: [0, 0, 1], SpriteRenderer: {sprite: boards/wood, size: [9, 6]}, BoxCollider: {}}
  - name: Differences
    children:
      - use: kit/thing
        name: Spot
        position: [-2, 0]
        DiffObject: {}
        children: [{use: kit/thing, name: Part, with: {glyph: 🦋}, position: [4, 0], DiffObject: {}}]
      - {use: kit/thing, name: Other, with: {glyph: 🦆}, position: [0, 2], DiffObject: {}}
  - name: Marks)");
  Begin(player);
  const Ref<Object> marks = FindObject("Marks");
  player.Tap("Spot");
  // The part was already found along with Spot, so this tap adds no mark to the two. Other is then
  // the one difference left.
  player.Tap("Part");
  EXPECT_EQ(marks->ChildCount(), 2);
  EXPECT_FALSE(TheMinigame()->Finished());

  player.Tap("Other");
  EXPECT_TRUE(TheMinigame()->Finished());
}

TEST(Clutter, OnlyPairsVanishAndTheLastEndsTheScene) {
  Player player = Player::In("clutter");
  player.Screenshot("clutter");
  EXPECT_TRUE(player.CanTap("PauseButton")) << "a way out of the table";
  const Ref<Object> table = FindWithTag("Items");
  // The helper below reaches for children by index, so a wrong count has to stop the test here.
  ASSERT_EQ(table->ChildCount(), 16);
  const auto pick = [&](int first, int second) {
    player.Tap(table->Child(first));
    player.Tap(table->Child(second));
    player.Wait(0.7f);
  };
  // Pieces 0 and 2 do not match: both stay, and the first gets its white colour back.
  pick(0, 2);
  EXPECT_EQ(table->Child(0)->Get<SpriteRenderer>()->color, Color::kWhite);
  // The same piece tapped twice is no pair, as the count of 16 at the start of the loop confirms.
  pick(0, 0);
  for (int left = 16; left > 0; left -= 2) {
    ASSERT_EQ(table->ChildCount(), left);
    // Pairs lie next to each other in the table's order, so the first two children match again
    // after each removal.
    pick(0, 1);
  }
  EXPECT_FALSE(table);
}

TEST(Clutter, EachPieceIsAWholePictureAndFindsItsGameByName) {
  // The picture is given a corner pivot and 50 pixels per unit. The piece must show the same
  // texture with a centred pivot and 100, so those settings are not taken over.
  Player player = Player::In(
      "clutter", {.files = {{"pictures/Clutter/index.yaml", "apple: {glyph: 🍎, pivot: [0, 0], pixelsPerUnit: 50}"}}});
  const Ref<Object> piece = FindWithTag("Items")->Child(0);
  const auto picture = piece->Get<SpriteRenderer>()->sprite;
  EXPECT_EQ(piece->Name(), "apple");
  EXPECT_EQ(picture->pivot, Vec2(0.5f));
  EXPECT_EQ(picture->pixelsPerUnit, 100);
  EXPECT_EQ(picture->GetTexture(), FindAsset<Sprite>("Clutter/apple")->GetTexture());

  // Under another name the game is not found, and a tap on a piece made then picks nothing.
  FindObject("RemoveClutter")->SetName("Game");
  const Ref<Object> stray = Instantiate(piece, piece->Parent());
  // The copy sits exactly on its model, so it is brought forward for the tap to reach it and not
  // the original.
  stray->SetLocalPosition(WithZ(stray->LocalPosition(), -30));
  player.Tap(stray);
  EXPECT_EQ(stray->Get<SpriteRenderer>()->color, Color::kWhite);
}

}  // namespace
}  // namespace game
