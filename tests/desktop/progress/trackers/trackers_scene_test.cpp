// The trackers of a scene's items, objects and zones.
#include <fstream>

#include "desktop/progress/game_manager.h"
#include "desktop/progress/trackers/item_progress.h"
#include "desktop/progress/trackers/objects_progress.h"
#include "desktop/progress/trackers/triggers_progress.h"
#include "engine/content/assets.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/room.h"
#include "support/log_watch.h"
#include "trackers_desk.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// A room with an inventory bar, so that things can be picked up.
const std::string kRoom = R"(
  - {use: kit/minigame, Minigame: {showInventory: true, showDescription: false}}
  - use: hub/minigame_display)";

// Each child stands for one state to be recorded: Key is plain, Chest is locked by its item data,
// Coin has its renderer off, and Later is switched off and has no item.
const std::string kItems = R"(
  - name: Items
    ItemProgress: {}
    children:
      - {use: kit/thing, name: Key, position: [-3, 0], ItemBehaviour: {item: test/Key}}
      - {use: kit/thing, name: Chest, with: {glyph: 🧰}, ItemBehaviour: {item: test/Chest}}
      - {use: kit/thing, name: Coin, position: [3, 0], SpriteRenderer: {enabled: false}, ItemBehaviour: {item: test/Coin}}
      - {name: Later, active: false})";
// Shell and Bucket are the two kinds that differ when taken: a collectible is counted, and a thing
// that does not go in the inventory stays where it is.
const std::string kItemData = R"(
  Key: {slotImage: emoji/🔑}
  Chest: {slotImage: emoji/🧰, locked: true}
  Coin: {slotImage: emoji/🪙}
  Shell: {itemType: collectible, collectibleName: Shell}
  Bucket: {NotGoingInInventory: true}
)";

TEST(ItemProgress, TheFirstVisitIsWrittenDownAndLaterOnesComeBackAsTheyWereLeft) {
  Player player = OnDesk(kRoom + kItems, kItemData);
  // In these records "active" means that the thing still exists and "enabled" that it is switched
  // on. Later, made with active: false, therefore reads "active visible" without "enabled", and
  // Coin, whose renderer is off, lacks just "visible".
  EXPECT_THAT(SavedItems(), ElementsAre("Key active visible enabled", "Chest active visible enabled locked",
                                        "Coin active enabled", "Later active visible"));
  EXPECT_EQ(FindObject("Chest")->Tag(), "Usable");

  Take(player, "Key");
  EXPECT_THAT(Inventory(), ElementsAre("Key"));
  // The record of a taken thing stays in its place and loses "active", which is what keeps the key
  // away after the restart.
  EXPECT_EQ(SavedItems().front(), "Key visible enabled");

  player.Restart("test");
  player.Step();
  EXPECT_FALSE(Exists("Key"));
  EXPECT_EQ(FindObject("Chest")->Tag(), "Usable");
  // The scene gives the chest an ItemBehaviour, but a locked thing ends up without it and with the
  // Usable tag instead.
  EXPECT_FALSE(FindObject("Chest")->Get<ItemBehaviour>());
  EXPECT_FALSE(Find<SpriteRenderer>("Coin")->Enabled());
  // Switched off is not the same as gone: Later must still be found so that it can be enabled one
  // day.
  EXPECT_TRUE(Exists("Later") && !IsShown("Later"));
}

TEST(ItemProgress, ItemsAddedToTheSceneSinceItsFileWasWrittenAreAsTheyWereMade) {
  const auto older = [] {
    // SaveSceneProgress gets just the scene's name and writes what the shared list holds, so the
    // list is filled first. The file then knows Key and none of the other three children.
    SaveSystem::savedGamesItems = {{records::ItemInfo{.itemName = "Key", .active = false}}};
    SaveSystem::SaveSceneProgress("test");
  };
  // The older file is written in the preparation, before the scene plays, so the tracker finds it
  // on what is the first visit of this run.
  Player player = OnDesk(kRoom + kItems, kItemData, older);
  EXPECT_FALSE(Exists("Key"));
  EXPECT_EQ(FindObject("Chest")->Tag(), "Usable");
  EXPECT_FALSE(FindObject("Chest")->Get<ItemBehaviour>());
  EXPECT_FALSE(Find<SpriteRenderer>("Coin")->Enabled());
  EXPECT_TRUE(Exists("Later") && !IsShown("Later"));
  // The file has grown from one record to four, in the order of the children: Key keeps its old
  // state, and the three newcomers are recorded as the scene made them.
  EXPECT_THAT(SavedItems(), ElementsAre("Key visible enabled", "Chest active visible enabled locked",
                                        "Coin active enabled", "Later active visible"));
}

TEST(ItemProgress, AReportChangesTheLastRecordOfItsNameAndTheKindDecidesWhatTakingMeans) {
  // Two children share a name, so a report for "Twin" fits two records and shows which of them is
  // changed.
  Player player = OnDesk(R"(
  - name: Items
    ItemProgress: {}
    children: [{name: Twin}, {name: Twin}, {name: Shell}, {name: Bucket}])",
                         kItemData);
  const Ref<ItemTracker> tracker = ItemTracker::Current();
  const auto shell = FindAsset<Item>("test/Shell");
  using enum ItemTracker::Change;

  // The reports name the thing, not the object. This one takes "enabled" from the second Twin and
  // leaves the first as it was; the next finds no record for "Nobody" and changes nothing.
  tracker->ChangeItemState(nullptr, "Twin", true, disable);
  tracker->ChangeItemState(nullptr, "Nobody", true, destroy);
  tracker->ChangeItemState(FindAsset<Item>("test/Bucket"), "Bucket", true, picked);
  tracker->ChangeItemState(shell, "Shell", true, picked);
  // The same change, picked, has two outcomes: Shell loses "active" as a collectible, while Bucket
  // keeps it because its item does not go in the inventory.
  EXPECT_THAT(SavedItems(), ElementsAre("Twin active visible enabled", "Twin active visible", "Shell visible enabled",
                                        "Bucket active visible enabled"));

  // A collectible that has been counted once is not written again.
  std::filesystem::remove(SaveSystem::ProfileFile("test.it").Native());
  // The file was removed just before, so if this second report saved anything, the file would be
  // there again.
  tracker->ChangeItemState(shell, "Shell", true, picked);
  EXPECT_FALSE(Saved("test.it"));

  // Taking a thing lets go of the children that have gone; their records stay.
  const Ref<ItemProgress> items = ItemProgress::Instance();
  // The object goes without a report to the tracker, so its record has no reason to change.
  engine::Destroy(items->inScene[0]);
  player.Step();
  // An ordinary item this time, so the last Twin loses "active". It had lost "enabled" before,
  // which leaves "Twin visible".
  tracker->ChangeItemState(FindAsset<Item>("test/Key"), "Twin", true, picked);
  // The list of objects shrinks from four to three while the file still has four records. The two
  // are not parallel after this, so an index into one must not be used for the other.
  EXPECT_EQ(items->inScene.size(), 3u);
  EXPECT_THAT(SavedItems(), ElementsAre("Twin active visible enabled", "Twin visible", "Shell visible enabled",
                                        "Bucket active visible enabled"));
}

// The crate destroys itself when clicked, and the lever switches the lamp on. The lever stands
// outside Objects, so it has no record of its own.
const std::string kObjects = R"(
  - use: kit/camera
  - name: Objects
    ObjectsProgress: {}
    children:
      - {use: kit/thing, name: Vase, position: [-2, 0], with: {glyph: 🏺}}
      - {use: kit/thing, name: Shade, SpriteRenderer: {enabled: false}}
      - use: kit/thing
        name: Crate
        position: [2, 0]
        with: {glyph: 📦}
        AnimationEvents: {}
        EventTrigger: {pointerClick: {call: AnimationEvents.DestroyObject}}
      - {name: Lamp, active: false}
  - use: kit/thing
    name: Lever
    position: [0, -2]
    with: {glyph: 🕹️}
    AnimationEvents: {objectToEnable: /Objects/Lamp}
    EventTrigger: {pointerClick: {call: AnimationEvents.EnableObject}})";

TEST(ObjectsProgress, NothingIsWrittenUntilTheStoryChangesAnObjectAndThenItStaysChanged) {
  // Shared by the test and the listeners, so that the results of both runs gather in one list.
  auto announced = std::make_shared<std::vector<bool>>();
  // Whether the crate is still there when the scene's states have been applied.
  const auto listen = [announced] {
    // Connected in the preparation, which runs before the scene at the start of each run;
    // connected after the player is made, it would miss the first announcement.
    ObjectTracker::onLoadFinish->Connect(announced, [announced] { announced->push_back(Exists("Crate")); });
  };
  Player player = Player::InYaml(kObjects, {.bare = true, .prepare = [&] {
                                              ChooseProfile(kProfile);
                                              listen();
                                            }});
  // Unlike the items, which are written down on the first visit, the objects get a file only when
  // something changes.
  EXPECT_FALSE(Saved("test.ob"));
  EXPECT_THAT(*announced, ElementsAre(true));

  player.Tap("Crate");
  player.Tap("Lever");
  // Two clicks, yet the whole list is written. Crate lost "active" because it was destroyed, Lamp
  // gained "enabled", and Shade lacks "visible" because its renderer was made switched off.
  EXPECT_THAT(SavedObjects(), ElementsAre("Vase active visible enabled", "Shade active enabled",
                                          "Crate visible enabled", "Lamp active visible enabled"));

  player.Restart("test");
  player.Step();
  // One value for each run. The false shows that the crate was already gone when the signal came,
  // so listeners may rely on the restored state.
  EXPECT_THAT(*announced, ElementsAre(true, false));
  EXPECT_TRUE(IsShown("Lamp") && IsShown("Vase"));
  EXPECT_FALSE(Find<SpriteRenderer>("Shade")->Enabled());
}

TEST(ObjectsProgress, AFileOfAnOlderSceneRestoresTheObjectsThatBothKnow) {
  const auto older = [] {
    // The file is made to know Vase alone, as a thing that is gone.
    SaveSystem::savedObjects = {{records::ObjectInfo{.objectName = "Vase", .active = false}}};
    SaveSystem::SaveObjectProgress("test");
  };
  Player player = Player::InYaml(kObjects, {.bare = true, .prepare = [&] {
                                              ChooseProfile(kProfile);
                                              older();
                                            }});
  EXPECT_FALSE(Exists("Vase"));
  EXPECT_TRUE(IsShown("Crate") && Find<SpriteRenderer>("Crate")->Enabled());
  // Those that the file does not know stay as the scene was made.
  EXPECT_TRUE(Exists("Lamp") && !IsShown("Lamp"));
  EXPECT_FALSE(Find<SpriteRenderer>("Shade")->Enabled());
  // The first change since loading writes the full list: Vase is still without "active", and the
  // three objects that the file did not know are now in it.
  player.Tap("Lever");
  EXPECT_THAT(SavedObjects(), ElementsAre("Vase visible enabled", "Shade active enabled",
                                          "Crate active visible enabled", "Lamp active visible enabled"));
}

TEST(ObjectsProgress, AFileThatCannotBeReadRestoresNothing) {
  const auto damaged = [] {
    // As another scene's file leaves the list.
    SaveSystem::savedObjects = {{records::ObjectInfo{.objectName = "Vase", .active = false}}};
    // Written after the list above is filled, and straight to the disk, so nothing but the
    // tracker's own read can clear that list.
    std::ofstream(SaveSystem::ProfileFile("test.ob").Native()) << "not a record";
  };
  Player player = Player::InYaml(kObjects, {.bare = true, .prepare = [&] {
                                              ChooseProfile(kProfile);
                                              damaged();
                                            }});
  // If the failed read left the list as it was, the leftover record would remove the vase.
  EXPECT_TRUE(IsShown("Vase"));
  EXPECT_TRUE(Exists("Lamp") && !IsShown("Lamp"));
}

TEST(ObjectsProgress, WithoutAProfileTheFilesGoToTheDefaultOne) {
  // The empty name is put in place before the scene plays, and by the time the player is ready it
  // has been replaced.
  Player player = Player::InYaml(kObjects, {.bare = true, .prepare = [] { ChooseProfile(""); }});
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "DefaultProfile");
}

TEST(TriggersProgress, ZonesComeBackSwitchedAsTheyWereLeft) {
  const std::string zones = R"(
  - name: Triggers
    TriggersProgress: {}
    children: [{name: Door}, {name: Gate, active: false}, {name: Hatch}])";
  Player player = OnDesk(zones);
  // As with the objects, a visit without changes leaves no file.
  EXPECT_FALSE(Saved("test.tr"));
  const Ref<TriggerTracker> tracker = TriggerTracker::Current();
  using enum TriggerTracker::Change;
  tracker->ChangeTriggerState("Door", true, disable);
  EXPECT_TRUE(Logged("disabling Door"));
  tracker->ChangeTriggerState("Gate", true, enable);
  tracker->ChangeTriggerState("Hatch", true, destroy);
  // Records of zones have no "visible". Disabling takes away "enabled", destroying takes away
  // "active", and Gate, made switched off, has gained "enabled".
  EXPECT_THAT(SavedTriggers(), ElementsAre("Door active", "Gate active enabled", "Hatch enabled"));

  player.Restart("test");
  player.Step();
  // The two missing flags come back differently: Door is there but switched off, while Hatch is
  // not there at all.
  EXPECT_TRUE(Exists("Door") && !IsShown("Door"));
  EXPECT_TRUE(IsShown("Gate"));
  EXPECT_FALSE(Exists("Hatch"));
}

TEST(SceneTrackers, WhenACloseUpGoesTheTrackersBeneathTakeOverAndCarryOutTheOrdersForTheirScene) {
  const std::string beneath = R"(
  - use: desktop/managers
  - {use: desktop/trackers/items, children: [{name: Key}]}
  - {use: desktop/trackers/objects, children: [{name: Crate}, {name: Vase}]}
  - {use: desktop/trackers/triggers, children: [{name: Door}, {name: Hatch, active: false}, {name: Shed}]})";
  // The close-up has trackers of its own but no managers, so the orders go through the manager of
  // the scene beneath.
  const std::string closeUp = R"(objects:
  - {use: desktop/trackers/items, children: [{name: Letter}]}
  - {use: desktop/trackers/objects, children: [{name: Lid}]}
  - {use: desktop/trackers/triggers, children: [{name: Slot}]})";
  Player player = Player::InYaml(
      beneath, {.files = {{"scenes/lid_ZZ.yaml", closeUp}}, .bare = true, .prepare = [] { ChooseProfile(kProfile); }});
  const Ref<GameManager> manager = GameManager::Instance();
  // The word template is required because the type of tracker is not known until the lambda is
  // called; without it the < would be read as a comparison.
  const auto sceneOf = [](const auto& tracker) { return tracker.template As<Component>()->Owner().GetScene()->Name(); };
  manager->LoadSceneAdditive("lid_ZZ");
  player.WaitForScene("lid_ZZ");
  player.Step();
  // The trackers of the scene loaded last are the current ones, so for now a report would go to
  // the close-up's records.
  EXPECT_EQ(sceneOf(ObjectTracker::Current()), "lid_ZZ");

  // An order is a thing's name paired with the scene it is meant for, and it is kept in the
  // manager's registry until that scene's tracker takes it up.
  manager->AddObjectToDestroy("Crate", "test");
  manager->AddTriggerToActivate("Hatch", "test");
  manager->AddTriggerToActivate("Door", "test");
  // Door now has an order to appear and one to go, both for this scene. It is shown in the end, so
  // the activation wins.
  manager->data.triggersToDestroy["Door"] = "test";  // as an older registry file may have it
  // Shed stands in this scene, but the order is for another one. It must neither touch this Shed
  // nor be struck from the registry.
  manager->AddTriggerToDestroy("Shed", "elsewhere");
  manager->AddItemToDestroy("Key", "test");
  EXPECT_TRUE(Exists("Crate") && !IsShown("Hatch")) << "the orders wait for their scene";

  // Nothing asks the trackers beneath to take over; the unloading alone must bring that about.
  manager->UnloadScene("lid_ZZ");
  player.WaitUntil([] { return !Scenes::Find("lid_ZZ"); });
  player.Step();
  EXPECT_EQ(sceneOf(ItemTracker::Current()), "test");
  EXPECT_EQ(sceneOf(ObjectTracker::Current()), "test");
  EXPECT_EQ(sceneOf(TriggerTracker::Current()), "test");
  EXPECT_FALSE(Exists("Crate"));
  EXPECT_TRUE(IsShown("Hatch") && IsShown("Door") && IsShown("Shed"));
  // Orders that were carried out are struck off, so they do not run again on the next visit.
  EXPECT_THAT(manager->data.objectsToDestroy, testing::IsEmpty());
  EXPECT_THAT(manager->data.triggersToActivate, testing::IsEmpty());
  EXPECT_EQ(manager->data.triggersToDestroy.at("Shed"), "elsewhere");
  EXPECT_EQ(ItemProgress::Instance()->gmData.itemsToDestroy, manager->data.itemsToDestroy)
      << "the item tracker takes the registry";
  EXPECT_TRUE(Exists("Key")) << "and carries out none of its orders";
  EXPECT_EQ(manager->data.itemsToDestroy.at("Key"), "test");

  // What is reported from now on reaches this scene's files.
  ObjectTracker::Current()->ChangeObjectState("Vase", true, ObjectTracker::Change::disable);
  // Crate was destroyed by an order and not by a report, and its record still lost "active". Vase
  // lost "enabled" through the report just made.
  EXPECT_THAT(SavedObjects(), ElementsAre("Crate visible enabled", "Vase active visible"));
  // Hatch was made switched off and is now enabled by its order; Shed reads as it was made.
  EXPECT_THAT(SavedTriggers(), ElementsAre("Door active enabled", "Hatch active enabled", "Shed active enabled"));
}

}  // namespace
}  // namespace game
