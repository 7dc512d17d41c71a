#include <set>

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {

/// A grid in which each row wants one shape and each column one colour. Two tiles that touch, if only at a corner, can
/// change places when they share either. A tile's name tells both, as in "tile_red_03"; its first child is its
/// highlight.
class TqSwapMinigame : public Minigame {
 public:
  struct GlowPair {
    Ref<SpriteRenderer> glow01, glow02;
  };

  /// Columns and rows.
  int n = 0, m = 0;
  /// The parent of the tiles, row by row.
  Ref<Object> containerObject;
  /// The colour of each column, and the shape of each row.
  std::vector<std::string> rowOrderColor;
  std::vector<int> finalPositionRow;
  /// A second set of tiles repeats every swap.
  bool haveVisualAnchor = false;
  Ref<Object> visualAnchorContainer;
  float animationDuration = 10;
  /// The glows follow every swap.
  bool glow = false;
  std::vector<GlowPair> columnsGlow, rowsGlow;
  TqSound::Clip selectClip, deselectClip, swapClip, onGlowClip;

  /// The tiles take no taps until the scene calls this.
  void StartSwapMinigame();
  void Tap(const Ref<Object>& tile);
  void CheckGlow();

 private:
  bool IsWellFormed() const;
  bool AllowedSwap(int first, int second) const;
  Routine SwapObjects(int first, int second);
  void DeselectObject();
  bool RowCheck(int row) const;
  bool ColumnCheck(int column) const;
  bool IsSolved() const;
  void ShowGlow(const std::vector<GlowPair>& glows, std::set<int>& glowing, int line, bool isRight) const;

  /// The tile in each cell, row by row.
  std::vector<Ref<Object>> matrix, matrixVisualAnchor;
  Ref<Object> selectedObj;
  std::set<int> glowingRows, glowingCollumns;
  Ref<TqSound> tqSound;
  bool blocked = false;
};

/// What the game adds to each of its tiles.
class TqSwapObject : public Component {
 public:
  Ref<TqSwapMinigame> game;

  void CheckGlow() const { game->CheckGlow(); }

 private:
  void OnPointerDown() override {
    if (game) game->Tap(&Owner());
  }
};

DESCRIBE_RECORD(TqSwapMinigame::GlowPair, FIELDS(glow01, glow02));
DESCRIBE(TqSwapMinigame, Minigame,
         FIELDS(n, m, containerObject, rowOrderColor, finalPositionRow, haveVisualAnchor, visualAnchorContainer,
                animationDuration, glow, columnsGlow, rowsGlow, selectClip, deselectClip, swapClip, onGlowClip),
         ACTIONS(StartSwapMinigame, CheckGlow));
DESCRIBE(TqSwapObject, Component, ACTIONS(CheckGlow));

namespace {

constexpr float kSelectedScale = 1.2f;

std::string GetColor(const Ref<Object>& tile) { return Split(tile->Name(), '_').at(1); }

/// The two characters after the second underscore, whatever follows them.
int GetShape(const Ref<Object>& tile) {
  const std::string_view name = tile->Name();
  return ParseInt(name.substr(name.find('_', name.find('_') + 1) + 1, 2)).value_or(-1);
}

void ShowSelected(const Ref<Object>& tile, bool selected) {
  tile->SetLocalScale(Vec3(selected ? kSelectedScale : 1));
  if (tile->ChildCount() > 0) tile->Child(0)->SetActive(selected);
}

}  // namespace

void TqSwapMinigame::StartSwapMinigame() {
  if (!IsWellFormed())
    return LogError("TQ: {} needs m by n tiles named like tile_red_03, and an answer for each line", Whereabouts());
  blocked = false;
  matrix = containerObject->Children();
  for (const Ref<Object>& tile : matrix) tile->GetOrAdd<TqSwapObject>()->game = this;
  if (haveVisualAnchor && visualAnchorContainer) {
    matrixVisualAnchor = visualAnchorContainer->Children();
    if (matrixVisualAnchor.size() != matrix.size()) LogError("TQ: {} has a mirror of another size", Whereabouts());
  }
  tqSound = AddEffectsSound(*this);
}

bool TqSwapMinigame::IsWellFormed() const {
  const auto isNamedWell = [](const Ref<Object>& tile) { return std::ranges::count(tile->Name(), '_') >= 2; };
  return n > 0 && m > 0 && Count(rowOrderColor) >= n && Count(finalPositionRow) >= m && containerObject &&
         containerObject->ChildCount() == m * n && std::ranges::all_of(containerObject->Children(), isNamedWell);
}

void TqSwapMinigame::Tap(const Ref<Object>& tile) {
  if (blocked) return;
  // A tile that is in no cell counts as standing in the first.
  const int first = std::max(IndexOf(matrix, selectedObj), 0), second = std::max(IndexOf(matrix, tile), 0);
  if (!selectedObj) {
    tqSound->PlayAudio(selectClip);
    selectedObj = tile;
    ShowSelected(tile, true);
  } else if (AllowedSwap(first, second)) {
    StartRoutine(SwapObjects(first, second));
    if (glow) CheckGlow();
    // Only a solved grid writes the flag: writing false after the win would open the minigame again.
    if (IsSolved()) SetFinished(true);
  } else {
    DeselectObject();
  }
}

bool TqSwapMinigame::AllowedSwap(int first, int second) const {
  const bool similar =
      GetColor(matrix[first]) == GetColor(matrix[second]) || GetShape(matrix[first]) == GetShape(matrix[second]);
  return similar && std::abs(first / n - second / n) <= 1 && std::abs(first % n - second % n) <= 1;
}

Routine TqSwapMinigame::SwapObjects(int first, int second) {
  const Ref<Object> one = matrix[first], other = matrix[second];
  tqSound->PlayAudio(swapClip);
  ShowSelected(other, true);
  std::swap(matrix[first], matrix[second]);
  if (matrixVisualAnchor.size() == matrix.size()) {
    ExchangePositions(matrixVisualAnchor[first], matrixVisualAnchor[second]);
    std::swap(matrixVisualAnchor[first], matrixVisualAnchor[second]);
  }

  blocked = true;
  BlockInput(true);
  co_await GlideAcross(one, other, animationDuration, {});
  BlockInput(false);
  DeselectObject();
  ShowSelected(other, false);
  blocked = false;
}

void TqSwapMinigame::DeselectObject() {
  if (deselectClip) tqSound->PlayAudio(deselectClip);
  ShowSelected(std::exchange(selectedObj, nullptr), false);
}

bool TqSwapMinigame::RowCheck(int row) const {
  for (int column = 0; column < n; ++column) {
    if (GetShape(matrix[row * n + column]) != finalPositionRow[row]) return false;
  }
  return true;
}

bool TqSwapMinigame::ColumnCheck(int column) const {
  for (int row = 0; row < m; ++row) {
    if (GetColor(matrix[row * n + column]) != rowOrderColor[column]) return false;
  }
  return true;
}

bool TqSwapMinigame::IsSolved() const {
  for (int cell = 0; cell < m * n; ++cell) {
    if (GetShape(matrix[cell]) != finalPositionRow[cell / n] || GetColor(matrix[cell]) != rowOrderColor[cell % n])
      return false;
  }
  return true;
}

void TqSwapMinigame::CheckGlow() {
  if (matrix.empty()) return;
  for (int row = 0; row < m; ++row) ShowGlow(rowsGlow, glowingRows, row, RowCheck(row));
  for (int column = 0; column < n; ++column) ShowGlow(columnsGlow, glowingCollumns, column, ColumnCheck(column));
}

void TqSwapMinigame::ShowGlow(const std::vector<GlowPair>& glows, std::set<int>& glowing, int line,
                              bool isRight) const {
  if (!isRight) glowing.erase(line);
  if (isRight && glowing.insert(line).second) tqSound->PlayAudio(onGlowClip);
  if (!HasIndex(glows, line)) return LogError("TQ: {} has no glow for line {}", Whereabouts(), line);
  SetActiveIfSet(glows[line].glow01, isRight);
  SetActiveIfSet(glows[line].glow02, isRight);
}

}  // namespace game
