/*
 * Runs the memory game both from a search scene, where each matched pair finds one of the search's
 * things, and laid alone over an empty hall, where the coins' own rules are easier to pin down.
 * InSearch and OpenTheGame go the whole way through the pairs button, while InHall and OpenTable
 * set the number of pairs and load the table directly. The helpers read the coins afresh by name
 * and by the picture they show, because coins vanish and turn as the game goes on. Those pictures
 * are the coin's own face, `coin_back` and `coin_back_covered`.
 */
#include "desktop/ui/pairs/skip_minigame.h"

#include "core/edition/trackers.h"
#include "desktop/progress/game_manager.h"
#include "desktop/ui/hud/ui_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "interaction/hidden_objects/ho_behaviour.h"
#include "support/player.h"

namespace game {

/// Stands for the tracker of the search's items, whose object the memory game takes for the search's things.
class SearchTracker : public Component, public ItemTracker {
  // Takes the tracker's role as soon as the object is created, so that the object named Items,
  // which carries this component, stands for the search's things.
  void OnCreate() override { ItemTracker::TakeRole(); }
  void ChangeItemState(const std::shared_ptr<Item>&, const std::string& itemName, bool, Change) override {
    LogInfo("found {}", itemName);
  }
  void SaveSceneProgress() override {}
  void CheckGameManagerData() override {}
};

DESCRIBE(SearchTracker, Component);

namespace {

using namespace support;

/// A search of three things, with the interface and the launcher of its memory game, which the interface's pairs button
/// calls. Both outlast the search, under the managers.
constexpr std::string_view kSearch = R"(objects:
  - use: desktop/managers
    children:
      - name: Settings
        children:
          - use: desktop/interface
            with: {pairs: {on: PairsLauncher, call: MinigamesController.OnButtonClick}}
          - {use: desktop/pairs/launcher, with: {searches: [loft_HO], games: [memory_MG]}}
  - use: kit/camera
  - use: kit/items
  - {name: Backdrop, position: [0, 0, 5], SpriteRenderer: {sprite: places/attic, order: -100}}
  - name: Items
    SearchTracker: {}
    children:
      - {use: kit/thing, name: $it, each: [violin, anchor, boot], position: [-3, 1], step: [3, 0], ItemBehaviour: {item: hidden/attic/$it}}
  - {name: Search, HoBehaviour: {returnScene: hall}}
)";

constexpr std::string_view kHall = "objects:\n  - use: kit/camera\n";

// A test may pass its own version of the search. The hall is supplied as well because the search
// names it as the scene to return to.
Player InSearch(const std::string& search = std::string(kSearch)) {
  return Player::In(
      "loft_HO", {.edition = "desktop",
                  .files = {{"scenes/loft_HO.yaml", search}, {"scenes/hall.yaml", "objects:\n  - use: kit/camera\n"}},
                  .bare = true});
}

Ref<Object> Coins() { return FindObject("Table/Coins"); }

// The names come in the order of the children, which the dealing test relies on. The table must
// exist by now, since Coins() is not checked.
std::vector<std::string> CoinNames() {
  std::vector<std::string> names;
  for (const Ref<Object>& coin : Coins()->Children()) names.push_back(coin->Name());
  return names;
}

/// The name of the picture that a coin shows.
std::string Showing(const std::string& coin) {
  return Find<SpriteRenderer>(fmt::format("Table/Coins/{}", coin))->sprite->Name();
}

bool PairsButtonWorks() { return Find<Button>("PairsButton")->Enabled(); }

/// Presses the pairs button and waits until the coins lie face down.
void OpenTheGame(Player& player) {
  player.WaitFor("PairsButton");
  player.Tap("PairsButton");
  player.WaitForScene("memory_MG", 3);
  player.Wait(0.5f);
  player.Screenshot("memory_game_opening");
  // A face such as `coin01_a` contains `coin0`, while neither back does, so the first coin's
  // picture tells when the coins have turned. The child count is tested first because
  // CoinNames()[0] needs at least one coin.
  player.WaitUntil(
      [] { return Coins() && Coins()->ChildCount() > 0 && !ContainsText(Showing(CoinNames()[0]), "coin0"); });
}

/// A coin of each pair that can both be turned, or none.
std::optional<std::string> OpenPair() {
  // Looks at each `_a` coin and derives its partner: `coin01_a` gives `coin01_b`, and the result
  // is the stem `coin01`, to which TurnPair adds the endings. The exact match with `coin_back`
  // leaves out covered coins, which a tap would not turn.
  for (const std::string& name : CoinNames()) {
    if (!name.ends_with("_a")) continue;
    const std::string partner = name.substr(0, name.size() - 1) + "b";
    if (Showing(name) == "coin_back" && Showing(partner) == "coin_back") return name.substr(0, name.size() - 2);
  }
  return std::nullopt;
}

void TurnPair(Player& player, const std::string& pair) {
  player.Tap(fmt::format("Table/Coins/{}_a", pair));
  player.Tap(fmt::format("Table/Coins/{}_b", pair));
}

Player InHall() {
  return Player::In("hall", {.edition = "desktop", .files = {{"scenes/hall.yaml", std::string(kHall)}}, .bare = true});
}

/// Lays the memory game over the room, dealt for `pairs`.
void OpenTable(Player& player, int pairs) {
  // The number is set before the table loads, so that it is there when the coins are dealt. The
  // function returns while the faces still show, which leaves LayOut time to move the coins.
  SkipMinigame::NumberOfPairs = pairs;
  Scenes::Load("memory_MG", LoadMode::Additive);
  player.WaitUntil([] { return Coins() != nullptr; });
}

TEST(MemoryGame, CoinsPairByTheTwoCharactersBeforeTheLastUnderscore) {
  // What counts is the `07` in `ab07_a` and `cd07_b`, whatever stands before it. `7_a` has too few
  // characters before its underscore, `coin07` has no underscore, and a name does not pair with
  // itself.
  const struct {
    const char *first, *second;
    bool pair;
  } cases[] = {{"coin07_a", "coin07_b", true},  {"coin07_a", "coin17_b", false}, {"ab07_a", "cd07_b", true},
               {"coin07_a", "coin07_a", false}, {"coin07_b", "coin07_a", true},  {"7_a", "7_b", false},
               {"coin07", "coin07", false},     {"coin07_", "coin07_", false}};
  for (const auto& [first, second, pair] : cases)
    EXPECT_EQ(SkipMinigame::Pair(first, second), pair) << first << " " << second;
}

TEST(MemoryGame, DealsAPairForEachThingLeftFromTheFacesInNameOrder) {
  // Twelve pairs is the most that the faces allow: asking for 13 still gives 24 coins, and a
  // message in the log.
  const struct {
    int pairs;
    int coins;
    bool short_;
  } cases[] = {{3, 6, false}, {12, 24, false}, {13, 24, true}, {0, 0, false}};
  for (const auto& [pairs, coins, short_] : cases) {
    SCOPED_TRACE(pairs);
    // The case of 0 pairs follows the one that logs the shortage, so an old message would make it
    // fail.
    ClearLog();
    Player player = InHall();
    OpenTable(player, pairs);
    const std::vector<std::string> names = CoinNames();
    ASSERT_EQ(std::ssize(names), coins);
    if (coins > 0) EXPECT_EQ(names.front(), "coin01_a");
    // Pairs are dealt side by side, `_a` before `_b`, so the sixth coin is the second of the third
    // pair.
    if (coins > 5) EXPECT_EQ(names[5], "coin03_b");
    if (coins > 0) EXPECT_EQ(Showing(names.back()), names.back()) << "face up while the table comes in";
    EXPECT_EQ(Logged("Not enough textures for coins"), short_);
    player.Wait(2);
    if (pairs == 12) player.Screenshot("memory_game_full");
  }
}

TEST(MemoryGame, FacesAreDealtInTheOrderOfTheirNamesAsTheyRead) {
  const std::vector<std::string> read = {"_coin_a", "1coin_a",  "coin01_a", "Coin01_a", "coin01_b",
                                         "coin1_a", "coin10_a", "coinA_a",  "Zinc09_a", "zinc09_b"};
  // The list stands in ascending order and each name is compared with all ten, itself included, so
  // the order must be strict. Case decides only between names otherwise equal: `coin01_a` comes
  // before `Coin01_a`, yet both come before `coin01_b`.
  for (size_t i = 0; i < read.size(); ++i) {
    for (size_t j = 0; j < read.size(); ++j)
      EXPECT_EQ(SkipMinigame::ReadsBefore(read[i], read[j]), i < j) << read[i] << " " << read[j];
  }
}

TEST(MemoryGame, EachPairFindsAThingAndTheLastEndsTheSearch) {
  Player player = InSearch();
  EXPECT_TRUE(PairsButtonWorks());
  OpenTheGame(player);
  EXPECT_FALSE(PairsButtonWorks());
  EXPECT_EQ(std::ssize(CoinNames()), 6);
  player.Screenshot("memory_game");
  for (int found = 1; found <= 2; ++found) {
    std::optional<std::string> pair = OpenPair();
    // Coins may lie over one another so that no pair is free on both sides; shuffling goes on
    // until one is.
    while (!pair) {
      player.Tap("Shuffle");
      player.Wait(1.5f);
      pair = OpenPair();
    }
    TurnPair(player, *pair);
    player.Screenshot("memory_game_pair");
    player.Wait(1.2f);
    EXPECT_EQ(FindObject("Items")->ChildCount(), 3 - found);
    EXPECT_EQ(std::ssize(CoinNames()), 6 - 2 * found);
    EXPECT_EQ(GameManager::Instance()->data.itemsToDestroy.size(), static_cast<size_t>(found));
  }
  EXPECT_EQ(GameManager::Instance()->data.itemsToDestroy.at("violin"), "loft_HO");
  // One pair is left, so the first and the last coin are its two halves.
  player.Tap("Table/Coins/" + CoinNames().front());
  player.Tap("Table/Coins/" + CoinNames().back());
  player.WaitForScene("hall", 0.3f);

  // The interface and the launcher outlast the search; back in it, the button starts the game again.
  Scenes::Load("loft_HO");
  OpenTheGame(player);
  EXPECT_EQ(std::ssize(CoinNames()), 6);
}

TEST(MemoryGame, ThePairsButtonStartsTheGameOnlyWhereTheSceneWiresIt) {
  std::string search(kSearch);
  const std::string_view wiring = "{pairs: {on: PairsLauncher, call: MinigamesController.OnButtonClick}}";
  // The wiring must match the scene's text to the letter: if it is not found, `replace` throws
  // std::out_of_range.
  search.replace(search.find(wiring), wiring.size(), "{}");
  Player player = InSearch(search);
  player.WaitFor("PairsButton");
  player.Tap("PairsButton");
  player.Wait(1);
  EXPECT_FALSE(Scenes::Find("memory_MG"));
  EXPECT_TRUE(PairsButtonWorks());
}

TEST(MemoryGame, APairFindsTheFirstOfTheSearchsItemsWhateverItIs) {
  std::string search(kSearch);
  // Something that is not to be found, before the things: the scene should keep such a thing elsewhere.
  search.insert(search.find("      - {use: kit/thing"), "      - {name: Cobweb, position: [0, -2]}\n");
  // The cobweb is now the first child of Items. The number of pairs still follows the three
  // things, but the first match takes the cobweb and leaves the violin.
  Player player = InSearch(search);
  OpenTheGame(player);
  EXPECT_EQ(std::ssize(CoinNames()), 6) << "a pair for each thing";
  TurnPair(player, OpenPair().value());
  player.Wait(1.2f);
  EXPECT_EQ(GameManager::Instance()->data.itemsToDestroy.at("Cobweb"), "loft_HO");
  EXPECT_TRUE(FindObject("Items/violin")) << "nothing was found";
}

TEST(MemoryGame, CanBeLeftAndPlayedAgainWithWhatIsLeft) {
  Player player = InSearch();
  OpenTheGame(player);
  TurnPair(player, OpenPair().value());
  player.Wait(1.2f);
  player.Tap("Leave");
  player.WaitForScene("loft_HO", 2);
  player.Step(2);
  EXPECT_FALSE(Scenes::Find("memory_MG"));
  EXPECT_TRUE(PairsButtonWorks());
  OpenTheGame(player);
  // One of three things was found before leaving, so two pairs are dealt.
  EXPECT_EQ(std::ssize(CoinNames()), 4);
}

/// Puts the coins where `places` says as soon as they are dealt, and waits until they lie face down.
void LayOut(Player& player, const std::map<std::string, Vec2>& places) {
  for (const auto& [name, at] : places) {
    const Ref<Object> coin = FindObject("Table/Coins/" + name);
    // Only x and y change; the depth from the deal is kept, as it decides which coin lies on top.
    coin->SetLocalPosition(WithZ(at, coin->LocalPosition().z));
  }
  // With no places given this is just the wait. It needs a coin01_a on the table, so at least one
  // pair must have been dealt.
  player.WaitUntil([] { return Showing("coin01_a") != "coin01_a"; });
}

TEST(MemoryGame, ACoveredCoinWaitsAndAPairIsJudgedAfterAMoment) {
  // The last coin dealt lies on top: coin02_b half covers coin01_a.
  Player player = InHall();
  OpenTable(player, 2);
  // The first two lie 30 apart and overlap, while the other two lie clear at 0 and 150.
  LayOut(player, {{"coin01_a", {-150, 0}}, {"coin02_b", {-120, 0}}, {"coin01_b", {0, 0}}, {"coin02_a", {150, 0}}});
  player.Screenshot("memory_game_covered");
  EXPECT_EQ(Showing("coin01_a"), "coin_back_covered");
  EXPECT_EQ(Showing("coin02_b"), "coin_back");
  player.Tap("Table/Coins/coin01_a");
  EXPECT_EQ(Showing("coin01_a"), "coin_back_covered");

  player.Tap("Table/Coins/coin01_b");
  EXPECT_EQ(Showing("coin01_b"), "coin01_b");
  player.Tap("Table/Coins/coin01_b");
  EXPECT_EQ(Showing("coin01_b"), "coin_back") << "a second tap turns it back";

  // `02` and `01` do not match, so these two stay up for a moment and the third tap falls within
  // it.
  player.Tap("Table/Coins/coin02_a");
  player.Tap("Table/Coins/coin01_b");
  player.Tap("Table/Coins/coin02_b");
  EXPECT_EQ(Showing("coin02_b"), "coin_back") << "while two are looked at, taps do nothing";
  player.Wait(0.7f);
  EXPECT_EQ(Showing("coin02_a"), "coin_back");
  EXPECT_EQ(Showing("coin01_b"), "coin_back");

  // Taking this pair away also removes coin02_b from on top of coin01_a, which can be turned from
  // then on.
  TurnPair(player, "coin02");
  player.Wait(0.7f);
  EXPECT_EQ(CoinNames(), (std::vector<std::string>{"coin01_a", "coin01_b"}));
  EXPECT_EQ(Showing("coin01_a"), "coin_back") << "uncovered now";
  player.Tap("Table/Coins/coin01_a");
  EXPECT_FALSE(*HoBehaviour::finished);
  player.Tap("Table/Coins/coin01_b");
  EXPECT_TRUE(*HoBehaviour::finished) << "at once, with the last two";
}

TEST(MemoryGame, AShuffleSendsEveryCoinElsewhereAndTurnsThemWhenAllHaveLanded) {
  Player player = InHall();
  OpenTable(player, 2);
  LayOut(player, {});
  std::map<std::string, Vec3> before;
  for (const Ref<Object>& coin : Coins()->Children()) before[coin->Name()] = coin->LocalPosition();
  player.Tap("Shuffle");
  for (const std::string& coin : CoinNames()) EXPECT_EQ(Showing(coin), "coin_back_covered");
  player.Wait(1.5f);
  for (const Ref<Object>& coin : Coins()->Children()) {
    const Vec3 at = coin->LocalPosition();
    // Compared without depth, so a coin that merely moved up or down the pile would not count as
    // sent elsewhere.
    EXPECT_NE(Vec2(at), Vec2(before[coin->Name()]));
    EXPECT_TRUE(at.x >= -200 && at.x < 200 && at.y >= -60 && at.y < 60 && at.z >= 0 && at.z < 100);
    // Coins may land on one another, so either back will do.
    EXPECT_TRUE(Showing(coin->Name()).starts_with("coin_back"));
  }
  // Back at 0 once the last coin has landed.
  EXPECT_EQ(*SkipMinigame::counter, 0);
}

}  // namespace
}  // namespace game
