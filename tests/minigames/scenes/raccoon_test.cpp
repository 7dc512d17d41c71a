/*
 * Plays the raccoon game with a tile chooser that can work for or against the animal. Prospects
 * scores the board for one supposed lock, TileToLock picks the lowest or highest score, and the
 * tests tap that tile and wait for the animal's step. The helpers look the minigame up afresh on
 * each call, so they need a live Player and carry nothing over from one scene to the next.
 */
#include "minigames/scenes/raccoon/tq_catch_raccoon_minigame.h"

#include "engine/render/sprite_renderer.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

TqCatchRaccoonMinigame& Game() { return *Find<TqCatchRaccoonMinigame>("Minigame"); }
// An inner node has six neighbours, so fewer means the border, where the animal gets out.
bool IsOnEdge(int node) { return Game().Nodes()[node].neighbours.size() < 6; }
int Stones() { return static_cast<int>(std::ranges::count_if(Game().Nodes(), &TqNode::isLocked)); }

/// How well off the animal would be with that tile locked: near exits count most, then room to move.
double Prospects(int locked) {
  const auto& nodes = Game().Nodes();
  // Breadth-first search: reached is the queue as well as the result, and a step count of -1 marks
  // a node not yet visited.
  std::vector<int> reached{Game().RaccoonNode()}, steps(nodes.size(), -1);
  steps[reached[0]] = 0;
  double prospects = 0;
  for (size_t next = 0; next < reached.size(); ++next) {
    const int node = reached[next];
    const bool isExit = nodes[node].neighbours.size() < 6;
    // An exit two steps away adds 0.3 * 0.3 = 0.09, an inner tile there a millionth of that, so
    // room to move matters when the exits are about equal.
    prospects += std::pow(0.3, steps[node]) * (isExit ? 1 : 1e-6);
    for (const int other : nodes[node].neighbours) {
      if (isExit || other == locked || steps[other] >= 0 || nodes[other].isLocked) continue;
      steps[reached.emplace_back(other)] = steps[node] + 1;
    }
  }
  return prospects;
}

/// The free tile that harms the animal most, or least.
Ref<Object> TileToLock(bool harmful) {
  std::vector<std::pair<double, int>> options;
  for (int node = 0; node < Count(Game().Nodes()); ++node) {
    if (!Game().Nodes()[node].isLocked && node != Game().RaccoonNode()) options.emplace_back(Prospects(node), node);
  }
  // Pairs compare by score and then by node number, so ties are settled the same way each time. A
  // tile's child index is its node number.
  return FindObject("Tiles")->Child((harmful ? std::ranges::min(options) : std::ranges::max(options)).second);
}

TEST(Raccoon, IsCaughtByAThoughtfulPlayer) {
  for (const uint64_t seed : {1, 2, 3}) {
    Player player = Player::In("catch_raccoon", {.seed = seed});
    Begin(player);
    for (int move = 0; move < 200 && !Game().Finished(); ++move) {
      player.Tap(TileToLock(true));
      player.Wait(0.3f);
      if (move == 3) player.Screenshot("catch_raccoon");
      // On the border the round is lost, and the longer wait lets the next one start before
      // another tap.
      if (IsOnEdge(Game().RaccoonNode())) player.Wait(1.3f);
    }
    player.WaitUntil(MinigameWon);
    EXPECT_EQ(FindObject("Basket")->Position(), Game().Nodes()[Game().RaccoonNode()].Position);
  }
}

TEST(Raccoon, EscapesAnIdlePlayerAndANewStageDropsThePendingStep) {
  Player player = Player::In("catch_raccoon");
  Begin(player);
  EXPECT_EQ(std::pair(Game().RaccoonNode(), Stones()), std::pair(58, 24));
  player.Tap(TileToLock(false));
  // Ignored, because the step owed for the first tap is still to come: 24 + 1 stones, not 26.
  player.Tap(TileToLock(false));
  EXPECT_EQ(Stones(), 25) << "a step is pending";
  player.Tap("Reset");
  // Long enough for the dropped step to show itself, had it survived the reset.
  player.Wait(0.5f);
  EXPECT_EQ(std::pair(Game().RaccoonNode(), Stones()), std::pair(58, 24));
  EXPECT_FALSE(Game().Finished());

  for (int move = 0; move < 10 && !IsOnEdge(Game().RaccoonNode()); ++move) {
    player.Tap(TileToLock(false));
    player.Wait(0.3f);
  }
  EXPECT_TRUE(IsOnEdge(Game().RaccoonNode()));
  player.Wait(1.3f);
  EXPECT_EQ(Game().RaccoonNode(), 58);
}

TEST(Raccoon, IsCaughtOnceEveryExitIsLockedThoughItCouldStillMove) {
  Player player = Player::InYaml(R"(
- use: kit/minigame
  with: {class: TqCatchRaccoonMinigame}
  TqCatchRaccoonMinigame:
    {nodesHolder: Tiles, row: 5, col: 5, nodeDistance: 0.8, lockTiles: 0, tileRaccoonRenderer: Look, tileRenderer: Look, tileStepRenderer: Look}
- {name: Tiles}
- {name: Look, active: false, SpriteRenderer: {sprite: meadow/grass}}
)");
  Begin(player);
  DestroyNow(ObjectOf(Game().tileRenderer));
  std::vector<int> exits;
  for (int node = 0; node < Count(Game().Nodes()); ++node) {
    if (IsOnEdge(node)) exits.push_back(node);
  }
  // The border of a 5 by 5 grid: 25 - 3 * 3 = 16.
  ASSERT_EQ(exits.size(), 16u);
  // Node 0 stays open so that the last exit is locked by a real tap. The cast is needed because
  // Nodes() gives read-only access.
  for (const int exit : exits) const_cast<TqNode&>(Game().Nodes()[exit]).isLocked = exit != 0;
  player.Tap(FindObject("Tiles")->Child(0));
  Game().MoveRaccoon();
  // Node 12 is the centre (2 * 5 + 2). The inner tiles around it are free, yet it must not move.
  EXPECT_EQ(Game().RaccoonNode(), 12);
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
