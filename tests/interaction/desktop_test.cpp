// What the shared components do for the desktop edition, which a double stands in for.
#include "core/edition/desktop_front_end.h"
#include "core/edition/desktop_profile.h"
#include "core/edition/trackers.h"
#include "engine/content/assets.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "interaction/hand/hand_collision_detection.h"
#include "interaction/hidden_objects/partials.h"
#include "interaction/items/items_manager.h"
#include "room.h"

namespace game {

/// Logs what it is told.
class DesktopDouble : public Component,
                      public DesktopGame,
                      public DesktopHud,
                      public DesktopProfile,
                      public ItemTracker {
  // One object answers for the whole desktop edition, so it takes four roles in turn. It has to
  // outlive a scene load, because the hidden object tests open a second scene and go on talking to
  // it there. The two plain objects stand for the item bar and the search list.
  void OnCreate() override {
    Owner().KeepAcrossLoads();
    Inventory = Object::Create("Bar", &Owner());
    InventoryHO = Object::Create("List", &Owner());
    DesktopGame::TakeRole();
    DesktopHud::TakeRole();
    DesktopProfile::TakeRole();
    ItemTracker::TakeRole();
  }

  // This one really changes the scene, since the hidden object tests wait for the other scene by
  // name. The additive load and the unload below do nothing.
  void LoadScene(const std::string& name, const std::string&) override { Scenes::Load(name); }
  void LoadSceneAdditive(const std::string&) override {}
  void UnloadScene(const std::string&) override {}
  void Destroy(Ref<Object> obj) override { engine::Destroy(obj); }
  // The three registers below log different verbs (activate, remove, destroy), so a test can tell
  // from the log which one was called and for which scene.
  void AddTriggerToActivate(const std::string& name, const std::string& scene) override {
    LogInfo("activate {} in {}", name, scene);
  }
  void AddTriggerToDestroy(const std::string& name, const std::string& scene) override {
    LogInfo("remove {} in {}", name, scene);
  }
  void AddObjectToDestroy(const std::string& name, const std::string& scene) override {
    LogInfo("destroy {} in {}", name, scene);
  }
  void ActivateInventoryImages() override {}
  bool HasSaveFile() const override { return true; }
  void SaveAsLastPlayed() override { LogInfo("saved {} misses", globalMissclicks); }
  // Destroying logs "gone:" and every other change logs "changed:", followed by the item's name.
  // The scene name and the flag are dropped, so a test can't check them here.
  void ChangeItemState(const std::shared_ptr<Item>& item, const std::string&, bool, Change change) override {
    LogInfo("{} {}", change == Change::destroy ? "gone:" : "changed:", item->Name());
  }
  void SaveSceneProgress() override {}
  void CheckGameManagerData() override {}
};

/// A tutorial whose steps are a tap on "Key" and one on "Gate", and a diary that logs.
class GuideDouble : public Component, public DesktopTutorial, public Diary {
  void OnCreate() override {
    currentObjectToInteract = "Key";
    DesktopTutorial::TakeRole();
    Diary::TakeRole();
  }

  // Both names count as tutorial items at any time. Which of them may be used now is told by
  // currentObjectToInteract alone.
  bool IsTutorialItem(const std::string& name) const override { return name == "Key" || name == "Gate"; }
  // Goes from "Key" to "Gate" to empty. A further call leaves it empty, because nothing but "Key"
  // leads to "Gate".
  void SetTutorialStep() override { currentObjectToInteract = currentObjectToInteract == "Key" ? "Gate" : ""; }
  void OnItemPick(const std::string& itemName) override { LogInfo("diary: picked {}", itemName); }
  void OnUsedItem(const std::string& targetName) override { LogInfo("diary: used on {}", targetName); }
};

namespace {

using namespace support;

// The objects are appended straight after the last "use" line, so the text must begin with a line
// break and indent its entries by two spaces. The double is made in the prepare step and not in
// the YAML.
Player OnDesktop(const std::string& objects, std::map<std::string, std::string> files = {}) {
  const auto prepare = [] { Object::Create("Desktop")->Add<DesktopDouble>(); };
  return Player::InYaml("  - use: kit/camera\n  - use: kit/items" + objects,
                        {.files = std::move(files), .bare = true, .prepare = prepare});
}

TEST(Desktop, TheHandShowsWhatAClickWouldDo) {
  Player player = OnDesktop(R"(
  - {use: kit/thing, name: Key, position: [-2, 0], ItemBehaviour: {item: items/door_key}}
  - {use: kit/thing, name: Friend, tag: TalkTo}
  - {use: kit/zone, name: $it, each: [forward, forwardleft], position: [2, 0], step: [2, 0], ZoneTriggerControl: {zoneType: direction, direction: $it}})");
  const auto hand = HandControl::Instance();
  using enum HandControl::HandStates;
  // One player visits these in order, so each stop begins with the state that the one before it
  // left. "forwardleft" expects the same talk state that "Friend" has just given. The last place
  // has no object under it and gives transparent.
  const std::pair<Target, HandControl::HandStates> tour[] = {{"Key", pickUp},
                                                             {"forward", directioForward},
                                                             {"Friend", talk},
                                                             {"forwardleft", talk},
                                                             {Target::AtWorld({0, 3, 0}), transparent}};
  for (const auto& [target, state] : tour) {
    player.Hover(target);
    EXPECT_EQ(hand->state, state);
    // The system cursor and the drawn hand take turns: the cursor shows just where the hand is
    // transparent, which is the last stop of the five.
    EXPECT_EQ(hand->isCursorVisible, state == transparent);
  }

  // While something is dragged, the hand stays transparent even over "Friend", which gave talk a
  // moment ago. The key started at x = -2, so ending near 0 shows that it followed the pointer.
  hand->StartDrag(FindObject("Key"));
  player.Hover("Friend");
  EXPECT_EQ(hand->state, transparent);
  EXPECT_NEAR(FindObject("Key")->Position().x, 0, 0.02f);
}

TEST(Desktop, OverNothingTheHandLeavesTheDetectorAsItWas) {
  Player player = OnDesktop(R"(
  - {use: kit/thing, name: Friend, tag: TalkTo})");
  const auto detector = HandCollisionDetection::Instance();
  // Set by hand to a value that the empty place must not touch. The second half, over "Friend",
  // turns it true and so shows that the detector is running and did not merely stand still.
  detector->interactable = false;
  player.Hover(Target::AtWorld({0, 3, 0}));
  player.Step();
  EXPECT_FALSE(detector->interactable);
  player.Hover("Friend");
  player.Step();
  EXPECT_TRUE(detector->interactable);
}

TEST(Desktop, AnExpertPaysForEveryEighthMiss) {
  Player player = OnDesktop(R"(
  - name: Nothing
    tag: MissClickZone
    BoxCollider: {size: 20}
    MissClickControl: {}
    children: [{name: Penalty, SpriteRenderer: {}, ClipPlayer: {clip: clips/shake}}])");
  const auto penalty = Find<SpriteRenderer>("Penalty");
  // Reports the state after the last tap of the batch, so a penalty shown and hidden again within
  // a batch would go unseen. Order 10 means the penalty is in front, and 0 means it is back at
  // rest.
  const auto miss = [&](int times) {
    for (int i = 0; i < times; ++i) player.Tap("Nothing");
    return penalty->order == 10;
  };
  EXPECT_FALSE(miss(1) || Logged("saved")) << "there is no cursor yet";
  // Until this is set, a miss is neither counted nor saved. The sum below proves it: 1 tap before,
  // then 8 and 8, makes 17 taps, yet 16 misses are saved.
  DesktopCursor::Collision = HandCollisionDetection::Instance();
  EXPECT_FALSE(miss(8));
  // The eight misses before this cost nothing, as the difficulty was not yet expert. Seven more
  // bring the count to 15, still without a penalty, and the next one makes 16, a multiple of
  // eight.
  DesktopProfile::Current()->difficulty = "expert";
  EXPECT_FALSE(miss(7));
  EXPECT_TRUE(miss(1));
  EXPECT_TRUE(Logged("saved 16 misses"));
  player.Wait(3.1f);
  EXPECT_EQ(penalty->order, 0);
}

TEST(Desktop, ACollectibleShowsItsCounterAndATapChangesOtherScenes) {
  Player player = OnDesktop(R"(
  - {use: kit/thing, name: Find, ItemBehaviour: {item: items/Shell}}
  - use: kit/thing
    name: Lever
    position: [2, 0]
    ItemSpecialBehaviour: {activateTriggersList: [{name: Gate, sceneName: yard}, {name: Lost}]}
  - {name: Counters, Canvas: {}, CollectiblesManager: {}, children: [{name: Shell, active: false, Text: {text: Shells 2/5}}]})");
  // The counter is on screen for a short while only, so it is checked at once, and a second later
  // it must be hidden again. The find raises "Shells 2/5" to "Shells 3/5".
  TapSoon(player, "Find");
  EXPECT_TRUE(IsShown("Shell") && Logged("gone: Shell"));
  EXPECT_EQ(TextOf("Shell"), "Shells 3/5");
  player.Wait(1);
  EXPECT_FALSE(IsShown("Shell"));
  CollectiblesManager::Instance()->SaveCollectiblesCount();
  EXPECT_EQ(DesktopProfile::Current()->collectibles.at("Shell"), 3);

  // "Gate" names another scene and is handed to the front end. "Lost" names none, so nothing may
  // be registered for it.
  player.Tap("Lever");
  EXPECT_TRUE(Logged("activate Gate in yard") && !Logged("activate Lost"));
}

TEST(Desktop, ACountIsReadFromTheLastCounterOfItsNameAndWrittenToTheFirst) {
  Player player = OnDesktop(R"(
  - name: Counters
    Canvas: {}
    CollectiblesManager: {}
    children: [{name: Shell}, {name: Shell, Text: {text: Shells 2/5}}, {name: Shell, Text: {text: Shells 4/5}}])");
  const auto counters = CollectiblesManager::Instance();
  // The first "Shell" has no text, the second says 2 and the third 4, so reading gives 4.
  EXPECT_EQ(counters->GetCollectiblesCount("Shell"), 4);
  // Writing passes over the child without a text and changes the second one, keeping its "/5".
  // Reading still gives 4 afterwards, because the third was not touched. A name without a counter
  // counts as 0.
  counters->SetCollectiblesCount("Shell", 1);
  EXPECT_EQ(FindObject("Counters")->Child(1)->Get<Text>()->text, "Shells 1/5");
  EXPECT_EQ(counters->GetCollectiblesCount("Shell"), 4);
  EXPECT_EQ(counters->GetCollectiblesCount("Wand"), 0);
}

TEST(Desktop, TheTutorialAdmitsOnlyItsNextStepAndTheDiaryHearsOfIt) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: $it, each: [Key, Coin], position: [-4, 2.5], step: [2, 0], ItemBehaviour: {item: test/$it}}
  - {use: kit/thing, name: Lock, position: [0, 2.5], TqUsable: {}}
  - {use: kit/zone, name: Gate, position: [2, 2.5]})",
                         "  Key: {slotImage: emoji/🔑, targetItemName: Lock}\n  Coin: {slotImage: emoji/🏆}\n");
  const Ref<Object> bar = InventoryBar();
  // The double made its own empty bar in OnCreate. Putting the room's bar in its place lets both
  // work on the same slots.
  Object::Create("Desktop")->Add<DesktopDouble>()->Inventory = bar;
  const auto guide = Object::Create("Guide")->Add<GuideDouble>();
  DesktopProfile::Current()->tutorial = TutorialState::FULL;

  // "Coin" is no tutorial item, and "Gate" is one whose turn has not come. Both taps must leave
  // the step and the diary alone.
  for (const char* early : {"Coin", "Gate"}) player.Tap(early);
  EXPECT_EQ(guide->currentObjectToInteract, "Key");
  EXPECT_FALSE(Logged("diary:"));
  Take(player, "Key");
  EXPECT_TRUE(Logged("diary: picked Key"));
  player.Tap("Gate");
  EXPECT_EQ(guide->currentObjectToInteract, "");

  // With the tutorial off, the coin refused above can be taken. The diary still hears of uses, so
  // it does not depend on the tutorial.
  DesktopProfile::Current()->tutorial = TutorialState::DONTPLAY;
  Take(player, "Coin");
  EXPECT_THAT(Inventory(), testing::ElementsAre("Key", "Coin"));
  Use(player, "Key", "Lock");
  EXPECT_TRUE(Logged("diary: used on Lock"));
}

TEST(Desktop, AHiddenObjectSceneCountsPiecesAndReturnsToAFinishWindow) {
  // Both shards carry the text "Vase" and are parts of one whole with a total of 2, so finding
  // them is shown as one count.
  const std::string data = R"(
Item:
  shard0: {itemType: hiddenObject, usingType: partial, typeOfBar: text, text: Vase}
  shard1: {itemType: hiddenObject, usingType: partial, typeOfBar: text, text: Vase}
  coin: {itemType: hiddenObject, typeOfBar: text, text: Coin}
Partial:
  vase: {partialName: Vase, totalCount: 2, parts: [test/shard0, test/shard1]})";
  // "Glued*" matches Glued0 and Glued1, in the same order as the two pieces. The search ends when
  // all three items are found, then goes back to "test" and has "Heap" removed there.
  const std::string search = R"(
objects:
  - use: kit/camera
  - use: kit/items
  - name: Items
    children: [{use: kit/thing, name: $it, each: [shard0, shard1, coin], step: [2, 0], ItemBehaviour: {item: test/$it}}]
  - {name: Glued, repeat: 2, active: false}
  - name: Search
    Partials: {partials: [test/vase]}
    HoBehaviour:
      returnScene: test
      hoOpenTriggerName: Heap
      finishItem: items/door_key
      playAnimation: true
      pieces: [test/shard0, test/shard1]
      piecesFinished: Glued*)";
  Player player = OnDesktop(R"(
  - name: Triggers
    HoTriggerController: {}
    children: [{use: kit/zone, name: Heap, ZoneTriggerControl: {zoneType: zoomZone, ID: "*search_HO"}}]
  - name: Finish
    HoFinishWindow: {hoTrigger: Heap, hoWindow: Window, hoItem: Reward}
    children: [{name: Window, active: false, children: [{name: Reward}]}])",
                            {{"data/test.yaml", data}, {"scenes/search_HO.yaml", search}});
  EXPECT_FALSE(IsShown("Window"));
  player.Tap("Heap");
  player.WaitForScene("search_HO");
  // The list is filled here, before the first slot is asked for.
  ItemsManager::Instance()->AddItemsInInventory();

  // Kept from the start, because the checks below look at this entry after its item has left the
  // list.
  const Ref<Text> vase = SlotOf("shard0")->slotText;
  Take(player, "shard0");
  EXPECT_EQ(vase->text, "Vase 1/2");
  EXPECT_TRUE(IsShown("Glued0") && !IsShown("Glued1") && Logged("gone: shard0"));
  Take(player, "shard1");
  // The second piece completes the vase, so the shared entry goes, and the glued first piece that
  // was shown goes with it.
  EXPECT_FALSE(vase->Owner().IsActive() || IsShown("Glued0"));
  // The later piece was counted on the first one's entry, and its own leaves the list as a found one.
  EXPECT_FALSE(SlotOf("shard1")->slotText->Owner().IsActive());

  // The last of the three items ends the search, so the active scene is "test" again right after
  // it.
  Take(player, "coin");
  EXPECT_EQ(Scenes::ActiveName(), "test");
  EXPECT_TRUE(Logged("remove Heap in test") && !IsShown("Heap") && IsShown("Window"));
  // The finish window closes once its reward is gone, which takes a moment to be noticed, hence
  // the steps.
  Destroy(FindObject("Reward"));
  player.Step(2);
  EXPECT_FALSE(IsShown("Finish"));
}

TEST(Partials, ScenesMaySetAWholesEntryAndAskAfterIt) {
  Player player = InRoom(R"(
  - {name: Frame}
  - {name: Pieces, Partials: {partials: [test/vase]}}
  - use: kit/thing
    name: Wiring
    EventTrigger:
      pointerDown:
        - {on: Pieces, call: Partials.SetSlot, with: {item: test/shard, slot: Frame}}
        - {on: Pieces, call: Partials.Added, with: test/shard}
        - {on: Pieces, call: Partials.GetCount, with: test/shard})",
                         "  shard: {}\nPartial:\n  vase: {partialName: Vase, totalCount: 2, parts: [test/shard]}\n");
  // One tap runs three calls written in scene data. "Frame" is a plain object without a text, so
  // counting a piece on it must cope with that. The total of 2 keeps the whole unfinished after
  // one piece.
  player.Tap("Wiring");
  EXPECT_EQ(FindAsset<Partial>("test/vase")->slot, FindObject("Frame"));
}

TEST(Desktop, APieceInASceneWithoutARegisterKeepsItsName) {
  const std::string data = R"(
Item:
  shard: {itemType: hiddenObject, usingType: partial, typeOfBar: text, text: Vase}
  coin: {itemType: hiddenObject, typeOfBar: text, text: Coin})";
  const std::string search = R"(
objects:
  - use: kit/camera
  - use: kit/items
  - name: Items
    children: [{use: kit/thing, name: $it, each: [shard, coin], step: [2, 0], ItemBehaviour: {item: test/$it}}]
  - {name: Glued, active: false}
  - {name: Search, HoBehaviour: {returnScene: test, pieces: [test/shard], piecesFinished: [Glued]}})";
  // The search scene has no Partials component, and the data no whole. The glued piece still
  // appears, but the entry stays with its plain text and shows no count.
  Player player = OnDesktop(R"(
  - name: Triggers
    children: [{use: kit/zone, name: Heap, ZoneTriggerControl: {zoneType: zoomZone, ID: "*search_HO"}}])",
                            {{"data/test.yaml", data}, {"scenes/search_HO.yaml", search}});
  player.Tap("Heap");
  player.WaitForScene("search_HO");
  ItemsManager::Instance()->AddItemsInInventory();
  const Ref<Text> name = SlotOf("shard")->slotText;
  // The coin is left where it is, so the search is not finished and the entry can still be looked
  // at.
  Take(player, "shard");
  EXPECT_TRUE(name->Owner().IsActive() && IsShown("Glued"));
  EXPECT_EQ(name->text, "Vase");
}

}  // namespace
}  // namespace game
