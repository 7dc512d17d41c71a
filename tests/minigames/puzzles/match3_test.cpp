/*
 * Plays the match-three board by drawing chains and by swapping neighbours, and checks layout,
 * goals, meter and hints. The helpers look up the live board on each call, so a path or layout
 * taken from it holds only until the tokens move again; Settle belongs between a move and the next
 * search. Two tests play ready-made scenes to the win on several seeds, choosing each move from
 * the board or its hint. The others set up small boards in YAML and follow one rule step by step.
 */
#include "engine/animation/animator.h"
#include "interaction/hints/hint_list.h"
#include "minigames/puzzles/match3/match3_minigame.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using Index = Match3Board::Index;
using Indices = Match3Board::Indices;

// Looked up anew on each call, so the result follows the scene of the current player. The scene
// must hold a game, as the result is dereferenced at once.
Match3Minigame& Game() { return *FindFirst<Match3Minigame>(); }
const Match3Board& Board() { return Game().Board(); }

// The two steps give a move just made the chance to set the board in motion; without them the old
// rest could end the wait at once. A won game counts as settled too, since it need not come to
// rest again.
void Settle(Player& player) {
  player.Step(2);
  player.WaitUntil([] { return Game().IsAtRest() || TheMinigame()->Finished(); }, 120);
}

/// Presses the first cell and jumps through the others, without letting go.
void Trace(Player& player, const Indices& path) {
  // The path needs at least one cell, and cells are given as row, then column.
  player.Press(Board().CellAt(path.front()));
  for (const Index index : std::span(path).subspan(1)) player.MoveTo(Board().CellAt(index), 1);
}

void Play(Player& player, const Indices& path) {
  Trace(player, path);
  player.Release();
  Settle(player);
}

// Joins the kinds in the order of the grid, row by row, so on a board of three columns `substr(3)`
// leaves out the top row.
std::string Layout() {
  std::string kinds;
  for (const auto& entry : Board().Grid()) kinds += Board().KindAt(entry.index);
  return kinds;
}

/// Three columns that begin with these tokens. Only A and B are kinds that fall in; S is special.
Player OnBoard(const std::string& layout, const std::string& fields, uint64_t seed = 1) {
  // Each letter becomes a cell holding a token of that name, in rows of three: letter 5 of the
  // layout lies at {1, 2}. `fields` goes inside the settings of the game, so it must be written as
  // further entries of that map.
  std::vector<std::string> kinds;
  for (const char kind : layout) kinds.emplace_back(1, kind);
  return Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false}}
  - name: Game
    AnimationEditor: {}
    Match3Minigame: {gridHolder: Cells, spawnPositionHolder: Spawns, swapSpeed: 8, lightningPrefab: Link, maxConnectionDistance: 1.5,
                     tokens: [{token: Kinds/A}, {token: Kinds/B}, {token: Kinds/S, isSpecial: true, isLimitedSpawn: true, maxOnField: -9}],
                     onFinish: [{call: AnimationEditor.Log, with: all collected}], )" +
                            fields + R"(}
  - {name: Link, active: false, SpriteRenderer: {sprite: shapes/square}}
  - {name: Kinds, active: false, children: [{name: $it, each: [A, B, S, Z], children: [{name: Shine, active: false}]}]}
  - {name: Spawns, children: [{name: Spawn, repeat: 3, position: [0, 2], step: [1, 0]}]}
  - name: Cells
    children:
      - {name: Cell, each: [)" +
                            Join(kinds, ", ") +
                            R"(], grid: {columns: 3, step: [1, -1]}, position: [0, 1], CircleCollider: {radius: 0.4},
         children: [{name: $it, children: [{name: Shine, active: false}]}]}
)",
                        {.seed = seed});
}

// No layout used with this goal holds a Z, and none falls in, so the game cannot be won in the
// middle of a test.
constexpr auto kEndless = "tokensToCollect: [{token: Kinds/Z, amount: 1}]";
const std::string kSwapping = std::string(kEndless) + ", type: Swap";

/// The lowest three like tokens that touch.
Indices LowestChain() {
  // Walks the grid from its end, so the bottom rows come first. The middle token stands between
  // its two neighbours in the result, which lets Trace go from cell to cell without a gap.
  for (auto middle = Board().Grid().rbegin(); middle != Board().Grid().rend(); ++middle) {
    Indices like = middle->neighborConnected;
    std::erase_if(like, [&](Index next) { return Board().KindAt(next) != Board().KindAt(middle->index); });
    if (like.size() >= 2 && !Board().IsSpecial(middle->index)) return {like[0], middle->index, like[1]};
  }
  throw std::runtime_error("a board at rest has no chain");
}

/// Every chain of three on the board: two like tokens around a third.
std::vector<Indices> ChainsOfThree() {
  std::vector<Indices> chains;
  for (const auto& middle : Board().Grid()) {
    if (Board().IsSpecial(middle.index)) continue;
    Indices like = middle.neighborConnected;
    std::erase_if(like, [&](Index next) { return Board().KindAt(next) != Board().KindAt(middle.index); });
    // Each pair of like neighbours gives one chain through the middle: three of them give three
    // chains, and fewer than two give none.
    for (size_t first = 0; first < like.size(); ++first) {
      for (size_t second = first + 1; second < like.size(); ++second)
        chains.push_back({like[first], middle.index, like[second]});
    }
  }
  return chains;
}

// Searches depth first, taking each cell at most once. `chain` is shared by all levels, so every
// push is undone by a pop before the next neighbour is tried. Only a strictly longer chain
// replaces `longest`, so the first of equal length stays. Stopping at six keeps the search short
// on a board with many like tokens.
void LengthenChain(Indices& chain, Indices& longest) {
  if (chain.size() > longest.size()) longest = chain;
  if (longest.size() >= 6) return;
  const auto& last = *std::ranges::find(Board().Grid(), chain.back(), &Match3Board::MatchGrid::index);
  for (const Index next : last.neighborConnected) {
    if (Contains(chain, next) || Board().KindAt(next) != Board().KindAt(chain.front())) continue;
    chain.push_back(next);
    LengthenChain(chain, longest);
    chain.pop_back();
  }
}

/// The longest chain of the kind, up to six, or none shorter than three.
Indices LongestChainOf(std::string_view kind) {
  Indices longest;
  for (const auto& entry : Board().Grid()) {
    Indices chain{entry.index};
    if (Board().KindAt(entry.index) == kind) LengthenChain(chain, longest);
  }
  // Two tokens clear nothing, so a shorter find is given as an empty chain, which callers take to
  // mean that there is none.
  return longest.size() >= 3 ? longest : Indices{};
}

/// A chain that passes beside a hatched chick, which it collects.
Indices ChainBesideAChick() {
  // Steps along a chain follow `neighborConnected`, whereas a chick is looked for in `neighbor`.
  // It must lie in the bottom row, since specials further up are not collected.
  for (const Indices& chain : ChainsOfThree()) {
    for (const Index index : chain) {
      const auto& entry = *std::ranges::find(Board().Grid(), index, &Match3Board::MatchGrid::index);
      if (std::ranges::any_of(entry.neighbor,
                              [](Index next) { return Board().IsAtBottom(next) && Board().IsSpecial(next); }))
        return chain;
    }
  }
  return {};
}

// A player goes for the chicks and the berries still wanted, the longest chain first, spends the meter when neither
// can be chained, and otherwise clears any chain to bring in new fruit. Most turns offer a chain of a wanted berry.
TEST(BerryChains, AreWonByAPlayersChainsOnManyBoards) {
  int turnsWanting = 0, turnsWithout = 0;
  for (uint64_t board = 1; board <= 24; ++board) {
    Player player = Player::In("berry_chains", {.seed = board});
    Begin(player);
    Settle(player);
    uint64_t whim = board;  // the player's own pick among any chains, apart from the game's draws
    for (int turn = 0; !TheMinigame()->Finished(); ++turn) {
      ASSERT_LT(turn, 150) << "board " << board;
      const auto isChick = [](const auto& entry) { return Board().IsSpecial(entry.index); };
      // At most two chicks may be on the board at any time, and this is checked before each move.
      ASSERT_LE(std::ranges::count_if(Board().Grid(), isChick), 2);
      Indices chain, wanted;
      for (const auto& goal : Game().tokensToCollect) {
        if (goal.IsFull()) continue;
        if (goal.token->Name() == "Chick" && chain.empty()) chain = ChainBesideAChick();
        if (goal.token->Name() != "Chick" && wanted.empty()) wanted = LongestChainOf(goal.token->Name());
      }
      const bool wantsBerries = std::ranges::any_of(
          Game().tokensToCollect, [](const auto& goal) { return !goal.IsFull() && goal.token->Name() != "Chick"; });
      // Adds 1 for a turn on which a berry is still wanted. The next line counts those among them
      // that offered no chain of such a berry.
      turnsWanting += wantsBerries;
      turnsWithout += wantsBerries && wanted.empty();
      if (chain.empty()) chain = wanted;
      // The meter is spent only when neither a chick nor a wanted berry can be chained. The turn
      // still counts towards the limit of 150.
      if (chain.empty() && Game().fillable.IsFull()) {
        player.Tap("Shuffle");
        Settle(player);
        continue;
      }
      if (chain.empty()) {
        const std::vector<Indices> any = ChainsOfThree();
        ASSERT_FALSE(any.empty()) << "a board at rest has no chain";
        // Steps a linear congruential generator, whose unsigned product wraps without harm. Its
        // low bits repeat after short periods, so the choice below uses the high ones.
        whim = whim * 6364136223846793005u + 1442695040888963407u;
        chain = any[(whim >> 33) % any.size()];
      }
      player.Press(Board().CellAt(chain.front()));
      for (const Index index : std::span(chain).subspan(1)) player.MoveTo(Board().CellAt(index), 3);
      if (board == 1 && turn == 3) {
        player.Wait(0.3f);
        player.Screenshot("berry_chains");
      }
      player.Release();
      Settle(player);
    }
    player.WaitUntil(MinigameWon);
  }
  // Fewer than a third of the turns may lack a berry to chain: 33 of 100 pass, as 99 is less than
  // 100, but 34 do not.
  EXPECT_LT(turnsWithout * 3, turnsWanting) << turnsWithout << " of " << turnsWanting << " turns had no berry to chain";
}

TEST(SweetSwaps, AreWonByFollowingTheHintsOnAnyBoard) {
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    Player player = Player::In("sweet_swaps", {.seed = seed});
    Begin(player);
    Settle(player);
    for (int move = 0; move < 200 && !TheMinigame()->Finished(); ++move) {
      if (seed == 1 && move == 2) player.Screenshot("sweet_swaps");
      ASSERT_EQ(HintList::GetList()->HintObjects.size(), 1u);
      // Copied, because the drag and the refill after it change the list.
      const HintObject hint = HintList::GetList()->HintObjects.front();
      const std::string before = Layout();
      player.Drag(hint.obj, hint.targetName);
      Settle(player);
      // A swap that makes no line is undone and leaves the layout as it was, so a change shows
      // that the hinted move was a real one.
      ASSERT_NE(Layout(), before);
      if (move != 6 || TheMinigame()->Finished()) continue;
      // Once per board, after the seventh move, the tokens are shuffled. The hint must be gone at
      // once, since it names cells whose tokens are about to change.
      player.Tap("Shuffle");
      EXPECT_TRUE(HintList::GetList()->HintObjects.empty()) << "the old move is still hinted";
      Settle(player);
    }
    player.WaitUntil(MinigameWon);
  }
}

TEST(Match3, AChainStepsBackSkipsWhatIsFarOrUnlikeAndNeedsThree) {
  Player player = OnBoard("AAABCDAES", kEndless);
  Settle(player);
  const auto countShown = [](const char* name) { return std::ranges::count(FindAllObjects(), name, &Object::Name); };
  // Starts at the A in the corner. The B below it is unlike, and the A at {2, 0} is 2 away, beyond
  // the limit of 1.5, so both are skipped. The next two in the top row join, and going back to {0,
  // 1} drops the last, which leaves two tokens shining.
  Trace(player, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 1}});
  player.Step();
  EXPECT_EQ(countShown("Shine"), 2);
  EXPECT_EQ(countShown("Link"), 3);
  player.Release();
  // Starts on the special S, which begins no chain, so the board stays as it was.
  Play(player, {{2, 2}, {2, 1}});
  EXPECT_EQ(Layout(), "AAABCDAES");
  EXPECT_EQ(countShown("Shine") + countShown("Link"), 0);
  EXPECT_TRUE(player.CanTap("Cell3"));
}

TEST(Match3, AChainFreesOnlySpecialsAtTheBottomAndWinsOnce) {
  Player player =
      OnBoard("SCDAEFASGBAH", "tokensToCollect: [{token: Kinds/A, amount: 2}, {token: Kinds/S, amount: 0}]");
  Settle(player);
  // Three A are cleared where two are wanted, so the count goes past its goal to 3. The S goal of
  // 0 is full from the start, which makes this chain the winning one.
  Trace(player, {{1, 0}, {2, 0}, {3, 1}});
  player.Release();
  player.Wait(2);
  EXPECT_EQ(Game().tokensToCollect[0].currentAmount, 3);
  EXPECT_EQ(Game().tokensToCollect[1].currentAmount, 0);
  // The left S falls to the third row and the other to the bottom. The second arrives there only
  // after the chain, so neither is collected.
  EXPECT_EQ(Layout().substr(6), "SEGBSH");
  EXPECT_EQ(TimesLogged("all collected"), 1);
}

TEST(Match3, TheMeterBuysAShuffleOnlyWhenFullAndAtRest) {
  Player player = OnBoard("BBBAAASAS", std::string(kEndless) + ", fillable: {amount: 4, dontCount: [Kinds/S]}");
  Settle(player);
  // The chain passes beside both S in the bottom row and takes them along. They do not count for
  // the meter, which stands at 3 of 4, so the shuffle asked for next is refused.
  Trace(player, {{1, 0}, {1, 1}, {2, 1}});
  player.Release();
  player.WaitUntil([] { return Game().IsAtRest(); });
  EXPECT_FALSE(ContainsText(Layout(), "S"));
  Game().ShuffleTokens();
  EXPECT_EQ(Game().fillable.currentAmount, 3);

  // Three more tokens would make 6, but the meter stops at 4. It is then full while a chain is
  // held and while the board refills, so only the movement can be what refuses the next two
  // shuffles.
  Play(player, LowestChain());
  Trace(player, LowestChain());
  Game().ShuffleTokens();
  player.Release();
  player.Step(3);
  Game().ShuffleTokens();
  EXPECT_EQ(Game().fillable.currentAmount, 4) << "spent during a chain or a refill";
  Settle(player);
  Game().ShuffleTokens();
  EXPECT_EQ(Game().fillable.currentAmount, 0);
  EXPECT_FALSE(Game().IsAtRest());
}

TEST(Match3, ASwapWithoutALineIsUndoneAndADiagonalOneGoesByTheRows) {
  Player player = OnBoard("CDEFGAAAHIJK", kSwapping);
  Settle(player);
  Play(player, {{0, 0}, {0, 1}});
  EXPECT_EQ(Layout(), "CDEFGAAAHIJK");

  // The A at {1, 2} is dragged diagonally to {2, 1}. Going by the rows, it changes places with the
  // H right below it, and the third row becomes A, A, A. Those are cleared, and the H falls back
  // to {2, 2}, which is what the wait looks for.
  Trace(player, {{1, 2}, {2, 1}});
  player.Release();
  player.WaitUntil([] { return Board().KindAt({2, 2}) == "H"; });
  EXPECT_TRUE(Logged("There is no object Cell0 in hint list")) << "a destruction withdraws every cell's hint";
  player.Drag("Cell9", "Cell10", 1);
  EXPECT_EQ(Layout().substr(3), "CDEFGHIJK") << "a swap began during the refill";
}

TEST(Match3, ABoardWithoutAMoveIsShuffledUntilItHasOne) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    // Only A occurs more than once, at {0, 0}, {2, 1} and {3, 2}, too far apart for one swap to
    // line them up.
    Player player = OnBoard("ACDEFGHAIJKA", "type: Swap, tokensToCollect: [{token: Kinds/A, amount: 3}]", seed);
    // It ends with a move to hint, or with the three in a line by luck.
    player.WaitUntil([] { return !HintList::GetList()->HintObjects.empty() || Logged("all collected"); }, 120);
  }
}

TEST(Match3, TheBoardWaitsForItsPanelAndTheRefillForATokensFarewell) {
  const std::string objects = R"(
  - use: kit/camera
  - {name: Zone, ZoneTriggerControl: {animationDuration: 1}}
  - name: Game
    Match3Minigame: {type: Swap, gridHolder: Cells, spawnPositionHolder: Spawns, swapSpeed: 100, zoomZoneTrigger: Zone,
                     destroyAnimationName: wobble, tokens: [{token: Berry}], tokensToCollect: [{token: Berry, amount: 99}]}
  - {name: Berry, active: false, Animator: {controller: {states: {Idle: {}, wobble: {clip: clips/wobble}}}}}
  - {name: Spawns, children: [{name: Spawn, repeat: 3, position: [0, 1], step: [1, 0]}]}
  - {name: Cells, children: [{name: Cell, repeat: 3, step: [1, 0]}]}
)";
  Player player = Player::InYaml(objects, {.bare = true});
  const auto collected = [] { return Game().tokensToCollect[0].currentAmount; };
  // The panel takes 1 second to open. At 0.8 there is no berry yet, and by 1.3 the first three
  // have fallen in and been collected, as any three here make a line.
  player.Wait(0.8f);
  EXPECT_FALSE(IsShown("Berry"));
  player.WaitUntil([&] { return collected() == 3; }, 0.5f);

  // The cells are empty while the berries still play their farewell. The refill has to wait for
  // it, and the next three are collected between 0.4 and 0.7 seconds after the first.
  player.Wait(0.4f);
  EXPECT_EQ(Layout(), "");
  EXPECT_EQ(Find<Animator>("Berry")->CurrentState()->name, "wobble");
  player.WaitUntil([&] { return collected() == 6; }, 0.3f);
}

TEST(Match3, AKindAtItsLimitIsDrawnLikeAnyOtherAndThenLeftOutOfTheDraw) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Player player = Player::InYaml(R"(
  - name: Game
    Match3Minigame: {type: Swap, gridHolder: Cells, spawnPositionHolder: Spawns, swapSpeed: 20,
                     tokens: [{token: Kinds/A, isLimitedSpawn: true}, {token: Kinds/B}, {token: Kinds/C}]}
  - {name: Kinds, active: false, children: [{name: $it, each: [A, B, C]}]}
  - {name: Spawns, children: [{name: Spawn, position: [0, 1]}]}
  - {name: Cells, children: [{name: Cell, repeat: 2, step: [0, -1]}]}
)",
                                   {.seed = seed, .bare = true});
    player.Wait(0.5f);
    // The same seed repeats the numbers that the game drew, so the kinds can be worked out here. A
    // 1 gives B and a 2 gives C. A 0 draws A, which is at its limit, so a second draw picks from B
    // and C alone. One draw more or less in the game would put the two out of step.
    SeedRandom(seed);
    const auto draw = [] {
      const int drawn = RandomInt(0, 3);
      return drawn == 0 ? "BC"[RandomInt(0, 2)] : "ABC"[drawn];
    };
    std::string expected{draw(), draw()}, kinds = Layout();
    // Both are sorted, because only the kinds drawn matter and not which cell received them.
    std::ranges::sort(expected);
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, expected) << seed;
  }
}

// There are three cells, but the only kind may be on the board just twice, so nothing is left to
// draw for the third.
TEST(Match3, ABoardThatCannotBeFilledIsReported) {
  Player player = Player::InYaml(R"(
  - name: Game
    Match3Minigame: {type: Swap, gridHolder: ., spawnPositionHolder: ., swapSpeed: 1, tokens: [{token: ., isLimitedSpawn: true, maxOnField: 2}]}
    children: [{name: Cell, repeat: 3}]
)",
                                 {.bare = true});
  player.Step(5);
  EXPECT_TRUE(Logged("too few tokens"));
}

}  // namespace
}  // namespace game
