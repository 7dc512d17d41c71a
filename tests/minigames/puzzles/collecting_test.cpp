/*
 * Plays three puzzles in which things are gathered: a brew made from a recipe, a cart loaded
 * through two hatches, and a cellar of crystals. For the first two, things are taken from the
 * scene into the inventory and then used on a target, so taking has to come first. The tests
 * mostly cover what happens after a mistake: which items come back, what the hint names next, and
 * whether the puzzle can still be won. Small YAML scenes stand in where a rule needs a setup of
 * its own.
 */
#include "engine/render/sprite_renderer.h"
#include "interaction/room.h"
#include "minigames/puzzles/collecting/mini_game_crystal_controller.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Brews are written as indices into this list, and the draws of returned items start from its
// order, so it must match the recipe in the scene.
const std::vector<std::string> kRecipe{"spring_water", "red_mushroom", "wild_herb", "wild_honey", "hazel_wand"};

void GatherIngredients(Player& player) {
  Begin(player);
  player.Screenshot("brew");
  for (const char* thing : {"Wand", "Herb", "Water", "Honey", "Mushroom"}) Take(player, thing);
}

void Brew(Player& player, const std::vector<int>& order) {
  for (const int index : order) Use(player, kRecipe[index], "Cauldron");
}

TEST(Potion, AFailedBrewComesBackForAnotherTry) {
  // The first brew has everything but puts the mushroom in before the water; the second adds the
  // wand while herb and honey are missing. Both end with the wand, after which the items come
  // back.
  const std::vector<std::vector<int>> failures{{1, 0, 2, 3, 4}, {0, 1, 4}};
  for (const auto& failure : failures) {
    Player player = Player::In("brew");
    GatherIngredients(player);
    Brew(player, failure);
    player.Wait(2);
    EXPECT_FALSE(TheMinigame()->Finished());
    ASSERT_THAT(Inventory(), UnorderedElementsAreArray(kRecipe));
    EXPECT_THAT(HintedItems(), ElementsAre("spring_water"));

    // Honey goes in first here and the brew still succeeds, so it need not wait its turn. The hint
    // moves on to the first item of the recipe not yet used.
    Brew(player, {3, 0});
    EXPECT_THAT(HintedItems(), ElementsAre("red_mushroom"));
    Brew(player, {1, 2, 4});
    player.WaitUntil(MinigameWon);
  }
}

// Each item that comes back is drawn from those still to come, in the order of the recipe, and then taken out.
TEST(Potion, EachItemGivenBackIsOneDrawAmongThoseLeft) {
  for (const uint64_t seed : {3, 4, 5}) {
    Player player = Player::In("brew");
    GatherIngredients(player);
    Brew(player, {1, 0, 2, 3});
    // Seeding just before the wand makes the draws of the return the first ones after it, so the
    // same seed can repeat them below.
    SeedRandom(seed);
    Brew(player, {4});
    player.Wait(2);
    SeedRandom(seed);
    std::vector<std::string> left = kRecipe, given;
    while (!left.empty()) {
      // The upper bound is excluded. If 1 is drawn twice, the first draw gives red_mushroom and
      // the second wild_herb, which has moved up into its place.
      const int drawn = RandomInt(0, Count(left));
      given.push_back(left[drawn]);
      left.erase(left.begin() + drawn);
    }
    EXPECT_EQ(Inventory(), given) << seed;
  }
}

TEST(Potion, AnAnimationLocksTheBarButAnUnlistedItemDoesNot) {
  std::string items = "Item:\n";
  for (const std::string name : {"Salt", "Herb", "Wand", "Sock"})
    items += "  " + name + ": {slotImage: emoji/🔑, usingType: usable, targetItemName: Pot, DestroyAfterUsing: true}\n";
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    Minigame: remove
    MinigamePotions:
      itemOrder: [{item: Salt, usingAnimation: true, animationTime: 4, dontReturnToInventory: true}, {item: Herb}, {item: Wand}]
      wandWrongEvent: [{call: MinigamePotions.ReturnToHand}]
      itemSequenceCompleted: [{call: Minigame.SetFinished, with: true}]
  - use: kit/items
  - {use: kit/thing, name: Pot, position: [0, 2]}
  - {use: kit/thing, name: $it, each: [Salt, Herb, Wand, Sock], step: [1, 0], ItemBehaviour: {item: test/$it}})",
                                 {.files = {{"data/test.yaml", items}}});
  for (const char* thing : {"Salt", "Wand", "Sock"}) Take(player, thing);
  const auto isLocked = [](const char* item) { return SlotOf(item)->Get<ItemSlotBehaviour>()->isLocked; };
  Use(player, "Sock", "Pot");
  // Sock is not in itemOrder, so using it starts no animation and locks nothing.
  EXPECT_FALSE(isLocked("Salt"));
  Use(player, "Salt", "Pot");
  Take(player, "Herb");
  EXPECT_TRUE(isLocked("Wand"));
  EXPECT_TRUE(isLocked("Herb")) << "a slot that comes meanwhile is locked too";
  player.Wait(2);

  // The wand comes before the herb and is wrong, which calls ReturnToHand.
  Use(player, "Wand", "Pot");
  player.Wait(2);
  EXPECT_THAT(Inventory(), ElementsAre("Herb", "Wand")) << "the salt stays in the pot";
  // The salt kept its place in the sequence, so these two complete it without a second helping.
  for (const char* item : {"Herb", "Wand"}) Use(player, item, "Pot");
  EXPECT_TRUE(TheMinigame()->Finished());
}

// The two boxes overlap on one hatch, and an animal is taken only where its own box lies in front.
TEST(MarketCart, AWildAnimalMustMakeRoom) {
  const auto lamp = [] { return Find<SpriteRenderer>("Stall1/Lamp")->color; };
  Player player = Player::In("market_cart");
  Begin(player);
  for (const char* animal : {"Hen", "Fox", "Sheep", "Pig", "Goat"}) Take(player, animal);
  // The wild box lies under the middle of the farm's: there the farm's takes what comes.
  const Vec3 hatch = FindObject("WildHatch")->Position();
  const Vec3 wildMiddle = hatch + Vec3(0.55f, 0, 0);
  Use(player, "hen", Target::AtWorld(hatch));
  // The fox is refused here, as the farm's box lies in front; it stays in the inventory and the
  // lamp stays grey.
  Use(player, "fox", Target::AtWorld(wildMiddle));
  EXPECT_THAT(Inventory(), testing::Contains("fox"));
  EXPECT_EQ(lamp(), Color(0.5f, 0.5f, 0.5f, 1));
  Use(player, "fox", "WildHatch");
  for (const char* animal : {"sheep", "pig"}) Use(player, animal, "FarmHatch");
  player.Screenshot("market_cart");
  // Hen, fox, sheep and pig fill the cart, and with the fox among them the lamp turns red.
  EXPECT_EQ(lamp(), Color(1, 0, 0, 1));
  EXPECT_FALSE(TheMinigame()->Finished());
  Use(player, "goat", "Box R");
  EXPECT_THAT(Inventory(), ElementsAre("goat")) << "a full cart takes no more";

  // Taking the fox out frees a place and sets the lamp back to grey; the goat then makes four farm
  // animals and turns it green.
  Take(player, "Fox");
  EXPECT_EQ(lamp(), Color(0.5f, 0.5f, 0.5f, 1));
  Use(player, "goat", "FarmHatch");
  EXPECT_EQ(lamp(), Color(0, 1, 0, 1));
  const auto goat = Find<SpriteRenderer>("Stall1/Straw/Goat");
  // Scale times the sprite's own width gives the drawn width, which must come to 120 however large
  // the picture is.
  EXPECT_FLOAT_EQ(goat->Owner().LocalScale().x * goat->sprite->PixelSize().x, 120);
  EXPECT_TRUE(IsShown("Ramp"));
  player.WaitUntil(MinigameWon);
}

TEST(MarketCart, TheLatchOpensItAndTheRampClosesIt) {
  Player player = Player::In("market_cart");
  Begin(player);
  // Opening swaps the hatch for the ramp, and a tap on the ramp swaps them back.
  player.Tap("Latch");
  EXPECT_FALSE(IsShown("FarmHatch"));
  player.Tap("Ramp");
  EXPECT_TRUE(IsShown("FarmHatch"));
  EXPECT_FALSE(IsShown("Ramp"));
}

TEST(Crystals, FindingAllWins) {
  Player player = Player::In("crystal_cellar");
  Begin(player);
  player.Screenshot("crystal_cellar");
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(IsShown("Light"));
    const std::string crystal = fmt::format("Crystal{}", i);
    player.Tap(crystal);
    EXPECT_EQ(TimesLogged("Crystal collected"), i) << "it counts only after its animation";
    // The crystal vanishes when its animation ends, so by the next round it has been counted.
    player.WaitUntil([&] { return !IsShown(crystal); });
  }
  player.WaitUntil([] { return IsShown("Light"); });
  // The light comes on before the game is finished, so the win has to be waited for separately.
  EXPECT_FALSE(TheMinigame()->Finished());
  player.WaitUntil(MinigameWon);
}

TEST(Crystals, OneCountsOnlyOnce) {
  Player player = Player::InYaml(R"(
  - {name: Game, MiniGameCrystalController: {crystals: [Crystal*]}}
  - {name: Crystal, repeat: 2, MiniGameCrystalObject: {}})",
                                 {.bare = true});
  for (const char* crystal : {"Crystal0", "Crystal0", "Crystal1"}) {
    // The check before the third pick is the telling one: Crystal0 has been picked twice by then,
    // and two picks of one crystal must not pass for both.
    EXPECT_FALSE(TheMinigame()->Finished());
    Find<MiniGameCrystalObject>(crystal)->PickCrystal();
  }
  EXPECT_TRUE(TheMinigame()->Finished());
}

}  // namespace
}  // namespace game
