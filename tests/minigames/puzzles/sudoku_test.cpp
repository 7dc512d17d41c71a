/*
 * Checks the number-square generators over many seeds by the rules a square must keep, and plays
 * the sudoku and the Latin-square boards with taps and drags. The generator and scatter tests seed
 * the shared random source before they draw, so the order of draws is part of what they pin down.
 * Tests that play a board begin the scene, act on slots found by path and let time pass before
 * they read it, because moves take several frames. Arrange builds on Swap to bring the numbers
 * shown to a goal square.
 */
#include <ranges>
#include <set>

#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/puzzles/sudoku/sudoku_minigame.h"
#include "minigames/puzzles/sudoku/tq_sudoku.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

/// Whether the cells that `groupOf` puts together never hold a number twice.
bool HasNoRepeat(const NumberSquare& square, const std::function<int(int cell)>& groupOf) {
  // A repeat within a group collapses into one pair and leaves the set smaller than the square. By
  // rows, {0, 0, 1, 1} of side 2 gives (0, 0) and (1, 1), two entries for four cells.
  std::set<std::pair<int, int>> seen;
  for (int cell = 0; cell < Count(square); ++cell) seen.emplace(groupOf(cell), square[cell]);
  return seen.size() == square.size();
}

// Rows come from the division, columns from the remainder. The range of the numbers is not looked
// at, so callers add a check of the smallest.
bool IsLatin(const NumberSquare& square, int side) {
  return HasNoRepeat(square, [=](int cell) { return cell / side; }) &&
         HasNoRepeat(square, [=](int cell) { return cell % side; });
}

TEST(NumberSquares, AreValidForEverySeed) {
  for (int seed = 0; seed < 100; ++seed) {
    SeedRandom(seed);
    for (const int block : {1, 2, 3}) {
      const NumberSquare square = GenerateBlockSudoku(block).value();
      const int side = block * block;
      EXPECT_TRUE(IsLatin(square, side) && std::ranges::min(square) == 1) << seed;
      // The row is rounded down to the first row of its band of blocks, then the block column is
      // added. With block 3, cell 40 is row 4, column 4: 4 / 3 * 3 + 4 / 3 = 4, the middle block.
      EXPECT_TRUE(HasNoRepeat(square, [=](int cell) { return cell / side / block * block + cell % side / block; }))
          << seed;
    }
    NumberSquare preset(25, kNoNumber);
    preset[24] = 3;
    const NumberSquare square = CompleteLatinSquare(preset, 5).value();
    EXPECT_TRUE(IsLatin(square, 5) && square[24] == 3 && std::ranges::min(square) == 0) << seed;
  }
  // Cell 1 has the 0 in its row and the 1 in its column, so no number is left for it and the
  // result is empty.
  EXPECT_FALSE(CompleteLatinSquare({0, kNoNumber, kNoNumber, 1}, 2));
}

// Each open cell takes the candidate at the index drawn, from the lowest number up: a seed gives one square.
TEST(NumberSquares, ALatinSquareTakesTheCandidateAtTheIndexDrawn) {
  for (int seed = 0; seed < 8; ++seed) {
    SeedRandom(seed);
    // The upper bound is excluded, so this is 0 or 1, the index the first cell will draw. Seeding
    // again repeats the draw; a 1 forces the square {1, 0, 0, 1}.
    const int first = RandomInt(0, 2);
    SeedRandom(seed);
    EXPECT_EQ(CompleteLatinSquare(NumberSquare(4, kNoNumber), 2), NumberSquare({first, 1 - first, 1 - first, first}))
        << seed;
  }
  // Where the first cell takes 2, the last cell of the first row has no number left, and the search steps back over
  // the preset to the first cell.
  for (int seed = 0; seed < 8; ++seed) {
    SeedRandom(seed);
    NumberSquare preset(9, kNoNumber);
    preset[1] = 0;
    preset[8] = 1;
    const std::optional<NumberSquare> square = CompleteLatinSquare(preset, 3);
    ASSERT_TRUE(square) << seed;
    EXPECT_TRUE(IsLatin(*square, 3) && (*square)[1] == 0 && (*square)[8] == 1) << seed;
  }
}

// A slot counts as open when it has a Collider. Slots 0 to count - 1 must exist, and the open
// cells come back in ascending order.
std::vector<int> OpenSlots(const std::string& prefix, int count) {
  std::vector<int> open;
  for (int cell = 0; cell < count; ++cell) {
    if (FindObject(prefix + std::to_string(cell))->Get<Collider>()) open.push_back(cell);
  }
  return open;
}

TEST(Sudoku, IsWonByFillingItInAfterMistakesAreMended) {
  Player player = Player::In("sudoku");
  Begin(player);
  player.Screenshot("sudoku");
  const NumberSquare& solution = Find<SudokuMinigame>("Board")->Solution();
  const std::vector<int> open = OpenSlots("Slot ", 81);
  ASSERT_EQ(open.size(), 15u);
  const auto enter = [&](int cell, const std::string& key) {
    player.Tap(fmt::format("Slot {}", cell));
    player.Tap(key);
  };
  const auto key = [](int number) { return fmt::format("Numbers/Number {}", number); };

  // Turns the right number into another from 1 to 9: 4 becomes 5, 9 becomes 1. This mistake stays
  // until the end to hold off the win.
  enter(open[0], key(solution[open[0]] % 9 + 1));
  enter(open[1], key(solution[open[1]]));
  enter(open[1], "Eraser");
  // No slot is tapped before this key, so the number must not go back into the slot just erased.
  player.Tap(key(solution[open[1]]));
  EXPECT_EQ(FindObject(fmt::format("Slot {}", open[1]))->ChildCount(), 0);
  for (const int cell : std::span(open).subspan(1)) enter(cell, key(solution[cell]));
  player.Step(3);
  EXPECT_FALSE(TheMinigame()->Finished());
  enter(open[0], key(solution[open[0]]));
  player.WaitUntil(MinigameWon);
  EXPECT_EQ(FindObject(fmt::format("Slot {}", open[0]))->LocalScale().x, 6);
}

TEST(Sudoku, ASlotIsSelectedAndStartsToPulseAtTheEndOfTheFrameOfTheTap) {
  Player player = Player::In("sudoku");
  Begin(player);
  const Ref<Object> slot = FindObject(fmt::format("Slot {}", OpenSlots("Slot ", 81).at(0)));
  const float rest = slot->LocalScale().x;
  player.Press(slot);
  // A pulse begun at once would have taken a second step by now.
  EXPECT_EQ(slot->LocalScale().x, rest + 0.1f);
  player.Release();
}

TEST(Sudoku, GivesAtMostEveryCellAndRefusesAnImpossibleSize) {
  Player player = Player::In("sudoku");
  SudokuMinigame& sudoku = *Find<SudokuMinigame>("Board");
  sudoku.blockSize = 2;
  // A block size of 2 has 16 cells: 5 given leave 11 open, 0 leave 16, and 50 is held to 16 and
  // leaves 0.
  for (const auto& [given, open] : {std::pair(50.f, 0u), {0.f, 16u}, {5.f, 11u}}) {
    sudoku.visibleNumbers = given;
    sudoku.CreateSlots();
    EXPECT_EQ(OpenSlots("Slot ", 16).size(), open);
  }
  // Size 4 needs numbers up to 16, more than the board has objects for. No slot from the rounds
  // before may stay in view either.
  sudoku.blockSize = 4;
  sudoku.CreateSlots();
  EXPECT_TRUE(Logged("an object for each number") && !IsShown("Slot 0"));
}

void Swap(Player& player, int from, const Target& to) {
  player.Drag(fmt::format("Square/Slots/Slot{}", from), to);
  player.Wait(0.9f);
}

/// `beforeTheLast` is told the two cells of the last swap before it is made.
void Arrange(Player& player, const NumberSquare& goal, const std::function<void(int, int)>& beforeTheLast = {}) {
  const NumberSquare& shown = Find<TqSudoku>("Square")->Shown();
  for (int cell = 0; cell < 16 && !TheMinigame()->Finished(); ++cell) {
    // The cells before `cell` are right already, so the number wanted lies further on, provided
    // the goal is a rearrangement of what is shown. If it is not, at() throws instead of reading
    // past the square.
    for (int other = cell + 1; shown[cell] != goal[cell]; ++other) {
      // Passes over a cell that is already right, so that a swap does not undo it.
      if (shown.at(other) != goal[cell] || shown[other] == goal[other]) continue;
      // When just two cells are wrong they hold each other's numbers, so the coming swap puts both
      // right.
      const auto wrong = std::ranges::count_if(std::views::iota(0, 16), [&](int i) { return shown[i] != goal[i]; });
      if (wrong == 2 && beforeTheLast) beforeTheLast(cell, other);
      Swap(player, other, fmt::format("Square/Slots/Slot{}", cell));
    }
  }
}

TEST(LatinSquare, SwapsWinAndTheLampsAndTheSmallBoardFollow) {
  for (const char* scene : {"fruit_crate", "flower_bed"}) {
    Player player = Player::In(scene);
    Begin(player);
    player.Screenshot(scene);
    const TqSudoku& square = *Find<TqSudoku>("Square");
    const NumberSquare before = square.Shown();
    const std::vector<int> open = OpenSlots("Square/Slots/Slot", 16);
    int fixed = 0;
    while (Contains(open, fixed)) ++fixed;
    Swap(player, open[0], fmt::format("Square/Slots/Slot{}", fixed));
    Swap(player, open[0], Target::AtWorld({-5, 0, 0}));
    EXPECT_EQ(square.Shown(), before);

    Arrange(player, square.Solution());
    player.Screenshot(std::string(scene) + "-solved");
    for (const std::string board : {"Square", "Small"}) {
      EXPECT_TRUE(IsShown(board + "/RowLamps/Lamp7") && IsShown(board + "/ColumnLamps/Lamp0"));
      const Ref<Object> thing = FindObject(fmt::format("{}/Slots/Slot{}", board, open[0]))->Child(0);
      EXPECT_EQ(thing->Name(), fmt::format("Thing{}", square.Shown()[open[0]]));
      EXPECT_EQ(thing->LocalPosition(), Vec3(0));
      EXPECT_EQ(thing->Get<SpriteRenderer>()->order, 4);
    }
    player.WaitUntil(MinigameWon);
  }
}

Setup WithSquare(const std::string& settings) {
  return {.files = {{"scenes/test.yaml",
                     "use: puzzles/latin_square\nobjects: [{name: Square, TqSudoku: " + settings + "}]"}}};
}

TEST(LatinSquare, AnotherSquareWinsOnlyWhenSeveralSolutionsAreAllowed) {
  for (const bool several : {false, true}) {
    Player player = Player::In("test", WithSquare(fmt::format("{{numOfFixed: 0, multipleSolutions: {}}}", several)));
    Begin(player);
    NumberSquare other = Find<TqSudoku>("Square")->Solution();
    // Renaming 0 to 1, 1 to 2, 2 to 3 and 3 to 0 keeps rows and columns free of repeats, yet
    // differs from the stored solution in every cell.
    for (int& number : other) number = (number + 1) % 4;
    Arrange(player, other);
    EXPECT_EQ(TheMinigame()->Finished(), several);
  }
}

TEST(LatinSquare, WithSeveralSolutionsTheLampsOfTheLinesNotTouchedTellWhetherItIsWon) {
  Player player = Player::In("test", WithSquare("{numOfFixed: 0, multipleSolutions: true}"));
  Begin(player);
  Arrange(player, Find<TqSudoku>("Square")->Solution(), [](int one, int other) {
    // Looks for the first row that holds neither cell: cells 1 and 6 lie in rows 0 and 1, so row 2
    // is taken, and its lamp is number 4. Switched off, that lamp holds back the win although the
    // numbers are right.
    int row = 0;
    while (row == one / 4 || row == other / 4) ++row;
    FindObject(fmt::format("Square/RowLamps/Lamp{}", 2 * row))->SetActive(false);
  });
  EXPECT_FALSE(TheMinigame()->Finished());
}

TEST(LatinSquare, EachTravelOfASwapEndsOnItsOwnAndThePartnerGoesWhereItLay) {
  Player player = Player::In("test", WithSquare("{numOfFixed: 0}"));
  Begin(player);
  const Ref<Object> partner = FindObject("Square/Slots/Slot3")->Child(0);
  partner->SetLocalPosition({0.2f, 0, 0});
  // The drop is right at Slot3, so the dragged number has almost no way left while its partner
  // must cross the row.
  player.Drag("Square/Slots/Slot0", Target::AtWorld(FindObject("Square/Slots/Slot3")->Position()), 1);
  player.Step(3);
  EXPECT_EQ(partner->Parent(), FindObject("Square/Slots/Slot0"));
  EXPECT_FALSE(FindObject("Square/Slots/Slot3")->Child(0)->FindChild("Shine"))
      << "the number dropped in place has arrived";
  EXPECT_TRUE(FindObject("Square/Slots/Slot0/Left")) << "the partner is still on its way";
  player.Wait(0.8f);
  EXPECT_FALSE(FindObject("Square/Slots/Slot0/Left"));
  EXPECT_EQ(partner->LocalPosition(), Vec3(0.2f, 0, 0));
}

// Each open cell, row by row, takes the number at the index drawn from what the solution leaves, which is then used up.
TEST(LatinSquare, TheScatterDrawsCellByCellFromWhatIsLeft) {
  for (const uint64_t seed : {1, 2, 3, 4}) {
    Player player = Player::In("test", {.files = WithSquare("{numOfFixed: 0}").files, .seed = seed});
    // Seeds again with the player's seed to replay the board's draws in their order: first the
    // solution, then the scatter.
    SeedRandom(seed);
    const NumberSquare solution = CompleteLatinSquare(NumberSquare(16, kNoNumber), 4).value();
    std::vector<int> left(solution.begin(), solution.end());
    NumberSquare scattered;
    while (!left.empty()) {
      const int drawn = RandomInt(0, Count(left));
      scattered.push_back(left[drawn]);
      // Erasing keeps the order of the rest, on which later draws depend: from {2, 0, 1} a draw of
      // 1 takes the 0 and leaves {2, 1}.
      left.erase(left.begin() + drawn);
    }
    EXPECT_EQ(Find<TqSudoku>("Square")->Solution(), solution) << seed;
    EXPECT_EQ(Find<TqSudoku>("Square")->Shown(), scattered) << seed;
  }
}

TEST(LatinSquare, ABoardHiddenDuringAMoveComesBackWhole) {
  Player player = Player::In("test", WithSquare("{numOfFixed: 0}"));
  Begin(player);
  const TqSudoku& square = *Find<TqSudoku>("Square");
  NumberSquare after = square.Shown();
  std::swap(after[0], after[3]);
  // Judges one line as it will be after the move: a step of 1 walks a row, a step of 4 a column,
  // so (3, 4) visits cells 3, 7, 11 and 15.
  const auto isRight = [&](int first, int step) {
    for (int cell = first; cell < first + 4 * step; cell += step) {
      if (after[cell] != square.Solution()[cell]) return false;
    }
    return true;
  };
  const std::vector<std::pair<std::string, bool>> lamps{
      {"RowLamps/Lamp0", isRight(0, 1)}, {"ColumnLamps/Lamp0", isRight(0, 4)}, {"ColumnLamps/Lamp6", isRight(3, 4)}};
  // Each lamp shows the opposite until the move is judged.
  for (const auto& [lamp, lit] : lamps) FindObject("Square/" + lamp, Inactive::Include)->SetActive(!lit);

  const Ref<Object> partner = FindObject("Square/Slots/Slot3")->Child(0);
  player.Drag("Square/Slots/Slot0", Target::AtWorld(FindObject("Square/Slots/Slot3")->Position()), 1);
  ASSERT_TRUE(CameraController::Instance()->IsBlockerActive()) << "both are on their way";
  const Ref<Object> board = FindObject("Square");
  // Hiding the board in mid-move must free the input at once, or the blocker would stay up while
  // the board is away.
  board->SetActive(false);
  EXPECT_FALSE(CameraController::Instance()->IsBlockerActive());
  player.Wait(1);
  board->SetActive(true);
  player.Step();

  EXPECT_EQ(partner->Parent(), FindObject("Square/Slots/Slot0"));
  EXPECT_EQ(partner->LocalPosition(), Vec3(0));
  for (const int cell : {0, 3}) {
    for (const std::string board : {"Square", "Small"}) {
      const Ref<Object> number = FindObject(fmt::format("{}/Slots/Slot{}", board, cell))->Child(0);
      EXPECT_EQ(number->Get<SpriteRenderer>()->order, 4) << board << cell;
      EXPECT_EQ(number->LocalPosition(), Vec3(0)) << board << cell;
    }
  }
  EXPECT_FALSE(FindObject("Square/Slots/Slot0/Left") || partner->FindChild("Shine"));
  for (const auto& [lamp, lit] : lamps) EXPECT_EQ(IsShown("Square/" + lamp), lit) << lamp;
  EXPECT_EQ(square.Shown(), after);
  Swap(player, 0, "Square/Slots/Slot3");
  std::swap(after[0], after[3]);
  EXPECT_EQ(square.Shown(), after) << "the board takes moves again";
}

TEST(LatinSquare, ASlotThatShowsNothingNeitherGivesNorTakes) {
  // The first entry names no row or column and lands in cell 0, as the 2 read there shows. The
  // second asks for row 9, which a board of four rows lacks, and is reported.
  Player player = Player::In("test", WithSquare("{numOfFixed: 0, fixedSlots: {index: [{number: 2}, {row: 9}]}}"));
  Begin(player);
  const NumberSquare before = Find<TqSudoku>("Square")->Shown();
  EXPECT_EQ(before[0], 2);
  Swap(player, 0, "Square/Slots/Slot5");
  Swap(player, 5, "Square/Slots/Slot0");
  EXPECT_EQ(Find<TqSudoku>("Square")->Shown(), before);
  EXPECT_TRUE(Logged("presets a cell or a number that it does not have"));
}

}  // namespace
}  // namespace game
