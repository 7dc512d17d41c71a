/*
 * Plays prop minigames through a simulated player and checks named scene objects after the taps. A
 * test creates its Player first, because Find and FindObject look things up in the scene that it
 * brings up. Scenes loaded by name go through Begin before the first tap and are played until
 * MinigameWon, while the small YAML grids are clicked directly on their component. Waits follow
 * the taps that start an animation.
 */
#include "minigames/scenes/props/projector.h"
#include "minigames/scenes/props/tq_arrows_minigame.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

/// The cells at which eight neighbours point, as a player would look for them.
std::vector<Ref<Object>> PointedAt(const Object& grid) {
  std::vector<Ref<Object>> found;
  for (const Ref<Object>& cell : grid.Children()) {
    const auto pointsAtIt = [&](const Ref<Object>& other) {
      const Vec3 way = cell->Position() - other->Position();
      // With cells one unit apart, a reach of 1.5 takes in the diagonal neighbours at about 1.41
      // but not the next cell but one at 2. An unrotated arrow points along (1, 1).
      return glm::length(way) < 1.5f &&
             Near(Normalized(way), other->WorldRotation() * Normalized(Vec3(1, 1, 0)), 0.01f);
    };
    // Eight is the full ring, so a border cell, which has at most five neighbours, cannot qualify.
    if (std::ranges::count_if(grid.Children(), pointsAtIt) == 8) found.push_back(cell);
  }
  return found;
}

TEST(ArrowField, EveryDealHasOneNewAnswerAndItWins) {
  Player player = Player::In("arrow_field");
  Begin(player);
  player.Screenshot("arrow_field");
  const Ref<TqArrowsMinigame> arrows = Find<TqArrowsMinigame>("Field");
  for (int deal = 0; deal < 100; ++deal) {
    const Ref<Object> before = arrows->CorrectPiece();
    player.Tap("Stone0");
    ASSERT_NE(arrows->CorrectPiece(), before);
    ASSERT_EQ(PointedAt(arrows->Owner()), std::vector{arrows->CorrectPiece()});
  }
  player.Tap(arrows->CorrectPiece());
  EXPECT_TRUE(arrows->CorrectPiece()->FindChild("Child"));
  player.WaitUntil(MinigameWon);
}

TEST(ArrowField, TheSmallestGridKeepsItsMiddleAndAShortOneIsReported) {
  Player player = Player::InYaml(R"(
- name: $grid
  each: [{grid: Small, rows: 3}, {grid: Short, rows: 2}]
  TqArrowsMinigame: {grid: ., gridSize: {x: 3, y: 3}}
  children: [{name: Cell, grid: {columns: 3, rows: $rows, step: [1, -1]}}]
)",
                                 {.bare = true});
  // Small has the nine cells that gridSize asks for. Short has six, so its click must end in the
  // logged message.
  for (const char* name : {"Small", "Short"}) Find<TqArrowsMinigame>(name)->OnCellClick(FindObject(name)->Child(0));
  // Cell4 is row 1, column 1 (1 * 3 + 1), the one cell of a 3 by 3 grid with eight neighbours.
  EXPECT_EQ(PointedAt(*FindObject("Small")), std::vector{FindObject("Small/Cell4")});
  EXPECT_TRUE(Logged("needs a full grid"));
}

TEST(PantryOrder, AWrongOrderStartsOverAndTheRightOneWins) {
  Player player = Player::In("pantry_order");
  Begin(player);
  const auto send = [&](std::initializer_list<const char*> fruit) {
    for (const char* name : fruit) {
      player.Tap(name);
      player.Wait(1.1f);
    }
  };
  send({"Strawberry", "Berry"});
  player.Screenshot("pantry_order");
  EXPECT_TRUE(Near(FindObject("StrawberryFlier")->Position(), FindObject("Stop4")->Position()));
  EXPECT_TRUE(Near(FindObject("BerryFlier")->Position(), FindObject("Stop3")->Position()));
  EXPECT_TRUE(IsShown("Slot1/BerryCopy"));
  // The fourth fruit completes the wrong order, which clears the copies and sends the fliers home.
  send({"Apple", "Melon"});
  EXPECT_FALSE(IsShown("BerryCopy"));
  EXPECT_EQ(FindObject("MelonFlier")->LocalPosition(), Vec3(0));
  EXPECT_FALSE(TheMinigame()->Finished());

  // Reset has to drop the Melon just sent, or it would count as the first fruit of the order.
  send({"Melon", "Reset", "Berry", "Strawberry", "Apple", "Melon"});
  player.WaitUntil(MinigameWon);
}

TEST(Scarecrow, OnePartFadesAtATimeAndLocksWhenRight) {
  Player player = Player::In("scarecrow");
  Begin(player);
  player.Tap("Head0");
  // Tapped while Head0 is still fading, so it must be ignored and Hat0 stays.
  player.Tap("Hat0");
  player.Wait(1.1f);
  player.Screenshot("scarecrow");
  EXPECT_TRUE(IsShown("Hat0") && IsShown("Head1") && IsShown("HeadTick"));
  EXPECT_FALSE(IsShown("Head0") || IsShown("Hat1"));
  EXPECT_FALSE(player.CanTap("Head1"));
  // The hat needs two taps and the coat three. Finished is read before each tap, so the first four
  // must not win.
  for (const char* picture : {"Hat0", "Hat1", "Coat0", "Coat1", "Coat2"}) {
    EXPECT_FALSE(TheMinigame()->Finished());
    player.Tap(picture);
    player.Wait(1.1f);
  }
  player.WaitUntil(MinigameWon);
}

TEST(MagicLantern, ItRunsOnceTheCableIsInAndTheCabinetIsBack) {
  Player player = Player::In("magic_lantern");
  Begin(player);
  const auto push = [&] {
    player.Tap("Cabinet");
    player.Wait(0.8f);
  };
  const Vec3 home = FindObject("Cabinet")->Position();
  EXPECT_FALSE(player.CanTap("Plug"));
  for (int i = 0; i < 3; ++i) push();
  player.Screenshot("magic_lantern");
  player.Tap("Plug");
  player.Tap("Projector");
  // The cable is in but the cabinet is still away, so the projector must not reveal Keep. Two more
  // pushes, five in all, bring the cabinet home.
  EXPECT_FALSE(player.CanTap("Keep"));
  push();
  push();
  EXPECT_EQ(FindObject("Cabinet")->Position(), home);
  player.Tap("Projector");
  player.Screenshot("magic_lantern-on");
  player.Tap("Keep");
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
