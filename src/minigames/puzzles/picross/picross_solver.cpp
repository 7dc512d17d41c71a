#include "minigames/puzzles/picross/picross_solver.h"

#include <numeric>
#include <set>

#include "engine/base/lists.h"

namespace game::picross {
namespace {

using engine::Count;
using engine::HasIndex;
using Line = std::vector<bool>;

/// Some seconds' worth. Clues that need more count as unsolvable, so that no scene's load hangs.
constexpr int kMostTries = 10'000'000;

int MinimalLength(const Clue& clue) { return std::reduce(clue.begin(), clue.end()) + Count(clue) - 1; }

int Total(const std::vector<Clue>& clues) {
  int total = 0;
  for (const Clue& clue : clues) total += std::reduce(clue.begin(), clue.end());
  return total;
}

Clue BlocksOf(const Line& line) {
  Clue blocks;
  for (int i = 0; i < Count(line); ++i) {
    if (line[i] && (i == 0 || !line[i - 1])) blocks.push_back(0);
    if (line[i]) ++blocks.back();
  }
  return blocks;
}

Line Column(const Picture& picture, int col) {
  Line line;
  for (const Line& row : picture) line.push_back(row[col]);
  return line;
}

/// The first try, whose choice among several pictures scenes may rely on: it lays the rows from the top, and slides a
/// block to the right whenever a column objects. It looks at columns only loosely, so its answer must be checked.
class SlidingSearch {
 public:
  explicit SlidingSearch(const Clues& clues)
      : clues(clues), width(Count(clues.columns)), fixed(clues.rows.size(), Line(width)) {
    for (int row = 0; row < Count(clues.rows); ++row) {
      const Clue& number = clues.rows[row];
      start.emplace_back(number.size());
      if (MinimalLength(number) != width) {
        rowNumbersBackTrack.insert(rowNumbersBackTrack.begin(), row);
        continue;
      }
      for (int col = 0; const int length : number) {
        std::fill_n(fixed[row].begin() + col, length, true);
        col += length + 1;
      }
    }
  }

  /// None where it would never end: when it asks for a row before the first, or comes back to where a pass began
  /// before. A pass depends only on the starts of the blocks, so a pass that began so once would go round forever.
  std::optional<Picture> DefineCorrectFields() {
    std::set<std::vector<std::vector<int>>> tried;
    while (tried.insert(start).second) {
      const std::optional<Obstacle> obstacle = PlaceRows();
      if (!obstacle) return picture;
      if (!Slide(*obstacle)) break;
    }
    return std::nullopt;
  }

 private:
  /// A place in `rowNumbersBackTrack`, and a block of that row; -1 is its last.
  struct Obstacle {
    int rowToCheck, startIndex;
  };

  bool BlockFits(int row, int block) const { return start[row][block] + clues.rows[row][block] <= width; }

  std::optional<Obstacle> PlaceRows() {
    picture = fixed;
    for (int place = Count(rowNumbersBackTrack) - 1; place >= 0; --place) {
      const int row = rowNumbersBackTrack[place];
      std::vector<int>& starts = start[row];
      for (int block = 0; block < Count(starts); ++block) {
        if (!BlockFits(row, block)) return Obstacle{place - 1, -1};
        const int end = starts[block] + clues.rows[row][block];
        if (block + 1 < Count(starts)) starts[block + 1] = std::max(starts[block + 1], end + 1);
        for (int col = starts[block]; col < end; ++col) {
          picture[row][col] = true;
          if (!ColConditionCorrect(row, col)) return Obstacle{place, block};
        }
      }
    }
    return std::nullopt;
  }

  bool Slide(Obstacle at) {
    while (HasIndex(rowNumbersBackTrack, at.rowToCheck)) {
      const int row = rowNumbersBackTrack[at.rowToCheck];
      if (start[row].empty()) break;
      const int block = at.startIndex < 0 ? Count(start[row]) - 1 : at.startIndex;
      ++start[row][block];
      if (BlockFits(row, block)) return true;
      // The next pass pushes a later block to just behind the one before.
      start[row][block] = block > 0 ? -1 : 0;
      if (block > 0) return true;
      at = {NextWithRoom(at.rowToCheck), -1};
    }
    return false;
  }

  int NextWithRoom(int place) const {
    while (place + 1 < Count(rowNumbersBackTrack)) {
      const int row = rowNumbersBackTrack[++place];
      if (start[row].empty() || BlockFits(row, 0)) break;
    }
    return place;
  }

  bool ColConditionCorrect(int row, int col) const {
    const Clue& number = clues.columns[col];
    const Line column = Column(picture, col);
    if (Count(BlocksOf(column)) - (column.back() ? 1 : 0) > Count(number)) return false;

    int run = 0, block = 0;
    for (int i = 0; i < Count(column); ++i) {
      if (column[i]) {
        ++run;
      } else if (run > 0) {
        if (!HasIndex(number, block) || run > number[block]) return false;
        if (i >= row) return true;
        run = 0;
        ++block;
      }
    }
    return block == Count(number) - 1 && run == number[block];
  }

  const Clues& clues;
  int width;
  /// The rows that their clues fill from edge to edge.
  Picture fixed;
  Picture picture;
  /// The other rows, from the bottom up.
  std::vector<int> rowNumbersBackTrack;
  /// The column at which each block of each row begins.
  std::vector<std::vector<int>> start;
};

/// Whether `top` can be continued, in `room` more cells, to a line that has these blocks.
bool CanBecome(const Line& top, const Clue& clue, int room) {
  const Clue blocks = BlocksOf(top);
  if (blocks.size() > clue.size()) return false;
  const auto closed = blocks.end() - (top.back() ? 1 : 0);
  if (!std::equal(blocks.begin(), closed, clue.begin())) return false;
  const int begun = top.back() ? blocks.back() : 0;
  if (top.back() && begun > clue[blocks.size() - 1]) return false;
  return MinimalLength(Clue(clue.begin() + (closed - blocks.begin()), clue.end())) - begun <= room;
}

/// Tries every place, leftmost first, for the blocks of the picture's last row from `block` on, and every row below.
bool Complete(Picture& picture, const Clues& clues, int block, int from, int& triesLeft) {
  if (triesLeft == 0) return false;
  --triesLeft;
  const int row = Count(picture) - 1, width = Count(clues.columns), room = Count(clues.rows) - Count(picture);
  const Clue& clue = clues.rows[row];
  if (block < Count(clue)) {
    for (int col = from; col + clue[block] <= width; ++col) {
      std::fill_n(picture[row].begin() + col, clue[block], true);
      if (Complete(picture, clues, block + 1, col + clue[block] + 1, triesLeft)) return true;
      std::fill_n(picture[row].begin() + col, clue[block], false);
    }
    return false;
  }

  for (int col = 0; col < width; ++col) {
    if (!CanBecome(Column(picture, col), clues.columns[col], room)) return false;
  }
  if (room == 0) return true;
  picture.emplace_back(width);
  if (Complete(picture, clues, 0, 0, triesLeft)) return true;
  picture.pop_back();
  return false;
}

bool FitInto(const std::vector<Clue>& clues, int length) {
  const auto isBlock = [&](int block) { return block > 0 && block <= length; };
  return std::ranges::all_of(
      clues, [&](const Clue& clue) { return std::ranges::all_of(clue, isBlock) && MinimalLength(clue) <= length; });
}

/// Every picture that fits, row by row and leftmost first, until one fits the columns too.
std::optional<Picture> SearchEveryPlace(const Clues& clues) {
  const int height = Count(clues.rows), width = Count(clues.columns);
  if (height == 0 || width == 0 || !FitInto(clues.rows, width) || !FitInto(clues.columns, height)) return std::nullopt;
  if (Total(clues.rows) != Total(clues.columns)) return std::nullopt;

  Picture picture{Line(width)};
  int triesLeft = kMostTries;
  return Complete(picture, clues, 0, 0, triesLeft) ? std::optional(picture) : std::nullopt;
}

/// A block of 0 is no block.
Clues WithoutEmptyBlocks(Clues clues) {
  for (std::vector<Clue>* lines : {&clues.rows, &clues.columns}) {
    for (Clue& clue : *lines) std::erase(clue, 0);
  }
  return clues;
}

}  // namespace

bool Fits(const Picture& picture, const Clues& clues) {
  const Clues blocks = WithoutEmptyBlocks(clues);
  for (int col = 0; col < Count(blocks.columns); ++col) {
    if (BlocksOf(Column(picture, col)) != blocks.columns[col]) return false;
  }
  return std::ranges::equal(picture, blocks.rows, {}, BlocksOf);
}

std::optional<Picture> Solve(const Clues& clues) {
  std::optional<Picture> slid = SlidingSearch(clues).DefineCorrectFields();
  if (slid && Fits(*slid, clues)) return slid;
  std::optional<Picture> fitting = SearchEveryPlace(WithoutEmptyBlocks(clues));
  return fitting ? fitting : slid;
}

}  // namespace game::picross
