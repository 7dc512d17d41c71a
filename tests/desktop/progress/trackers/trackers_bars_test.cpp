// The inventory bar and the list of a hidden-object scene keep what they hold in the profile.
#include "desktop/progress/game_manager.h"
#include "desktop/progress/trackers/item_inventory_ho.h"
#include "desktop/progress/trackers/saved_items.h"
#include "desktop/ui/hud/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/storage/files.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/hidden_objects/partials.h"
#include "interaction/room.h"
#include "support/log_watch.h"
#include "trackers_desk.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

// Opens the objects list, so whatever is appended has to be list items indented by two spaces.
const std::string kInterface = R"(objects:
  - use: desktop/managers
  - use: kit/camera
  - use: kit/items
  - use: desktop/interface
)";

/// A scene of the desktop edition under the interface, played by Ada.
Player InScene(const std::string& name, const std::string& objects, const std::string& items, BeforePlay before = {}) {
  // The callback is captured by value, as it may run after the caller's copy is gone. The profile
  // is chosen first, because a callback may write files that belong in its folder.
  const auto prepare = [before] {
    ChooseProfile(kProfile);
    if (before) before();
  };
  // The items go to data/test.yaml, which is why the scenes refer to them as test/Key and the
  // like.
  return Player::In(name, {.edition = "desktop",
                           .files = {{"scenes/" + name + ".yaml", kInterface + objects}, {"data/test.yaml", items}},
                           .bare = true,
                           .prepare = prepare});
}

/// Hides the interface, as a title or dialogue scene does, and shows it again.
void HideAndShow(Player& player) {
  // The frame after each switch lets the bar finish hiding before it is shown again.
  UIManager::Instance()->SetUI(false);
  player.Step();
  UIManager::Instance()->SetUI(true);
  player.Step();
}

// Post is a plain thing without an item: it is there for the rope to be used on.
const std::string kCottage = R"(
  - {use: kit/thing, name: Key, position: [-3, 0], ItemBehaviour: {item: test/Key}}
  - {use: kit/thing, name: Rope, position: [-1, 0], with: {glyph: 🪢}, ItemBehaviour: {item: test/Rope}}
  - {use: kit/thing, name: Post, position: [2, 0], with: {glyph: 🪵}}
)";
// Rope names Post as its target and is destroyed after use, so it can leave the bar; Key stays and
// shows that the others are kept.
const std::string kTools = R"(Item:
  Key: {slotImage: emoji/🔑}
  Rope: {slotImage: emoji/🪢, usingType: usable, targetItemName: Post, whenFound: triggerEvent, DestroyAfterUsing: true}
)";

TEST(ItemInventory, TheBarIsWrittenWhenHiddenAndFilledAgainWhenShownAlsoAfterARestart) {
  Player player = InScene("cottage", kCottage, kTools);
  UIManager::Instance()->SetUI(true);
  // The bar has not been hidden yet, so the saved entry comes from the pick itself.
  Take(player, "Key");
  // As soon as it lands, and before a room's file would say that it is gone, so that a game that stops now keeps it.
  EXPECT_THAT(SavedInventory(), ElementsAre("Key active", "null"));
  Take(player, "Rope");
  EXPECT_THAT(SavedInventory(), ElementsAre("Key active", "Rope active", "null"));

  // Writing and filling again must neither lose an item nor add it twice.
  HideAndShow(player);
  EXPECT_THAT(SavedInventory(), ElementsAre("Key active", "Rope active", "null"));
  EXPECT_THAT(Inventory(), ElementsAre("Key", "Rope"));

  // The used item's slot is still there until the end of the frame; the file is written at once without it.
  Use(player, "Rope", "Post");
  EXPECT_THAT(SavedInventory(), ElementsAre("Key active", "null"));
  EXPECT_TRUE(Logged("Item: Rope removed from inventory!"));

  player.Restart("cottage");
  UIManager::Instance()->SetUI(true);
  // The restart leaves only the file to fill the bar from, and Rope was already taken out of it.
  EXPECT_THAT(Inventory(), ElementsAre("Key"));
}

TEST(ItemInventory, AnItemGivenWhileTheBarIsHiddenIsWrittenAsSoonAsTheBarIsBack) {
  Player player = InScene("cottage", kCottage, kTools);
  UIManager::Instance()->SetUI(true);
  Take(player, "Key");
  // A search ends so: its list in place of the bar, the prize put in the bar, and back to the room.
  UIManager::Instance()->SetUI(false);
  player.Step();
  // Given while the bar is hidden, so no slot is on show to take it; it has to appear, and be
  // saved, once the bar is back.
  SavedItem("Rope")->AddItemInInventory(false, true);
  UIManager::Instance()->SetUI(true);
  player.Step();
  EXPECT_THAT(Inventory(), ElementsAre("Key", "Rope"));
  EXPECT_TRUE(SlotOf("Rope")->GetImage()->Enabled()) << "the bar shows its picture at once";
  EXPECT_THAT(SavedInventory(), ElementsAre("Key active", "Rope active", "null")) << "a game stopped now keeps it";
}

TEST(ItemInventory, ANameThatTheGameDoesNotKnowIsLeftOut) {
  const auto older = [] {
    // The unknown name comes first, so that stopping at it would lose the Key behind it.
    SaveSystem::savedInventoryItems = {records::ItemInventoryData{records::ItemInventoryInfo{"../Key", true}},
                                       records::ItemInventoryData{records::ItemInventoryInfo{"Key", true}}};
    SaveSystem::SaveInventoryProgress();
  };
  Player player = InScene("cottage", kCottage, kTools, older);
  EXPECT_THAT(Inventory(), ElementsAre("Key"));
  // The dropped entry is named in the log, so a shorter inventory can be explained.
  EXPECT_TRUE(Logged("The saved item \"../Key\" is not in the game"));
}

TEST(ItemInventory, AnInventoryFileWrittenBeforeOrByTheRuntimeFillsTheBar) {
  for (const char* form : {"ending_in_an_empty_entry", "written_by_the_runtime"}) {
    SCOPED_TRACE(form);
    // The file is written before the scene starts, as if left by an earlier run. The pointer is
    // captured by value because the loop variable changes.
    const auto older = [form] { engine::WriteFile(SaveSystem::InventoryFile(), InventoryFixture(form)); };
    Player player = InScene("cottage", kCottage, kTools, older);
    UIManager::Instance()->SetUI(true);
    EXPECT_THAT(Inventory(), ElementsAre("Key", "Rope"));
    // Hiding the bar saves it, so a file in one of the other forms is replaced by one that ends in
    // null.
    HideAndShow(player);
    EXPECT_THAT(SavedInventory(), ElementsAre("Key active", "Rope active", "null")) << "written in the form of now";
  }
}

// One entry is repeated for four names, with $it replaced each time: bell stands at x -3, coin at
// -1, shard0 at 1 and shard1 at 3.
const std::string kLoft = R"(
  - use: desktop/trackers/items
    children:
      - {use: kit/thing, name: $it, each: [bell, coin, shard0, shard1], position: [-3, 0], step: [2, 0], ItemBehaviour: {item: test/$it}}
  - {name: Pieces, Partials: {partials: [test/vase]}}
)";
// Bell is listed by its picture and coin by its text, so the two kinds of entry can be checked
// apart. The shards share the text Vase and are the two parts of one partial.
const std::string kFinds = R"(Item:
  bell: {itemType: hiddenObject, typeOfBar: silhouettes, slotImage: emoji/🔔}
  coin: {itemType: hiddenObject, typeOfBar: text, text: Coin}
  shard0: {itemType: hiddenObject, usingType: partial, typeOfBar: text, text: Vase}
  shard1: {itemType: hiddenObject, usingType: partial, typeOfBar: text, text: Vase}
Partial:
  vase: {partialName: Vase, totalCount: 2, parts: [test/shard0, test/shard1]}
)";

// Looks among the filled slots only and gives null for a name that has none, so callers ask for
// presence before they use the entry.
Ref<TqSlot> EntryOf(const std::string& itemName) {
  for (const auto& entry : FilledSlotsOf(HiddenObjectBar())) {
    if (entry->item->Name() == itemName) return entry->slotUi;
  }
  return nullptr;
}

TEST(ItemInventoryHO, AHiddenObjectListComesBackWithWhatHasBeenFound) {
  // A piece counted in an earlier scene of this run does not count here.
  const auto earlier = [] { FindAsset<Partial>("test/vase")->count = 1; };
  Player player = InScene("loft_HO", kLoft, kFinds, earlier);
  UIManager::Instance()->SetUI(true);
  // The list is not read at once; a few frames are allowed for it to be filled.
  player.Step(3);
  // The count of 1 set before the scene is back to zero, or one shard found here would complete
  // the vase.
  EXPECT_EQ(FindAsset<Partial>("test/vase")->count, 0);
  EXPECT_TRUE(EntryOf("bell") && EntryOf("coin"));

  Take(player, "bell");
  EXPECT_THAT(SavedList("loft_HO"), testing::Contains("bell active picked"));

  player.Restart("loft_HO");
  UIManager::Instance()->SetUI(true);
  player.Step(3);
  // The found bell keeps its slot, but its picture is off, while the coin that was not found still
  // shows its text.
  EXPECT_FALSE(EntryOf("bell")->GetImage()->Enabled());
  EXPECT_TRUE(EntryOf("coin")->GetText()->Owner().IsActive());
  EXPECT_EQ(EntryOf("coin")->GetText()->text, "Coin");

  // Found while another scene is on top, as in the pairs game: still this scene's list.
  ItemInventoryHO::Instance()->SaveProgress("pairs_MG");
  // The name passed in makes no file of its own, since the list belongs to the scene it was filled
  // for.
  EXPECT_FALSE(Saved("Inventorypairs_MG"));
  EXPECT_THAT(SavedList("loft_HO"), testing::Contains("bell active picked"));
}

TEST(ItemInventoryHO, ALastingListFillsAgainForTheNextHiddenObjectScene) {
  // The interface hangs beneath the managers here and does not stand in the scene by itself as in
  // kInterface, so the list has to cope with a change of scene without being built anew.
  const std::string lasting = R"(objects:
  - use: desktop/managers
    children: [{name: Settings, children: [{use: desktop/interface}]}]
  - use: kit/camera
  - use: kit/items
)";
  const std::string cellar = R"(
  - use: desktop/trackers/items
    children: [{use: kit/thing, name: coin, ItemBehaviour: {item: test/coin}}]
)";
  // Built directly because InScene supplies a single scene, and this run goes from one to another.
  Player player = Player::In("loft_HO", {.edition = "desktop",
                                         .files = {{"scenes/loft_HO.yaml", lasting + kLoft},
                                                   {"scenes/cellar_HO.yaml", lasting + cellar},
                                                   {"data/test.yaml", kFinds}},
                                         .bare = true,
                                         .prepare = [] { ChooseProfile(kProfile); }});
  player.Step(3);
  Take(player, "bell");
  // The change goes through the GameManager, as in play, with the bell already found in the loft.
  GameManager::Instance()->LoadScene("cellar_HO", "");
  player.WaitForScene("cellar_HO");
  player.Step(3);
  // The cellar has no bell, so an entry for it could only be left over from the loft.
  EXPECT_FALSE(EntryOf("bell")) << "the loft's list is gone";
  ASSERT_TRUE(EntryOf("coin"));
  Take(player, "coin");
  EXPECT_THAT(SavedList("cellar_HO"), testing::Contains("coin active picked"));
  // The loft also has a coin, not yet picked there. Saving the cellar's list under the wrong scene
  // would mark it as found.
  EXPECT_THAT(SavedList("loft_HO"), testing::Not(testing::Contains("coin active picked")));
}

}  // namespace
}  // namespace game
