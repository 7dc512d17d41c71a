#include <numeric>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/picross/picross_solver.h"

namespace game {

/// A grid to be filled as the numbers of its rows and columns say. The scene gives only the numbers; the cells are
/// made, and the picture is worked out, at the start. A line that is right glows and no longer changes.
class PicrossMinigame : public Component {
 public:
  using Look = std::shared_ptr<Sprite>;

  /// The clue of one line.
  struct CellNumber {
    /// The lengths of its blocks; none, or 0, for an empty line.
    std::vector<int> number;
    /// When more cells are filled than the numbers add up to, and when that is over.
    std::vector<DelayedEvents> onSumOver, onSumUnder;
    bool isOverSum = false;
  };

  std::vector<CellNumber> rowNumbers, colNumbers;
  /// Where the top left cell goes. The cells become its siblings, named like "[0,3]", row first.
  Ref<Object> startPosition;
  float cellSize = 0;
  /// The gaps between cells.
  float cellDistanceHorizontal = 0, cellDistanceVertical = 0;
  int layerOrder = 0;

  /// Otherwise an empty cell shows nothing.
  bool setDefault = false;
  /// An empty and a filled cell, each before and after its line is finished.
  Look defaultLook, defaultSelected, correct, correctGlow;
  /// Blinks on an empty cell of a finished line.
  Look wrong;
  float wrongAnimDuration = 1.5f;
  int wrongAnimBlink = 3;

  std::vector<DelayedEvents> onFinish, onReset;
  TqSound::Clip clickSound, wrongSound, correctSound;

  void ResetGame();

 private:
  struct Cell {
    bool IsRight() const { return currentState == correctState; }

    Ref<SpriteRenderer> renderer;
    /// It belongs to the picture, and the player has filled it.
    bool correctState = false, currentState = false;
    bool locked = false;
  };
  using Line = std::vector<Cell*>;

  void OnStart() override;
  void AddCell(int row, int col, bool isInPicture);
  void ChangeSprite(SpriteRenderer& renderer, const Look& sprite) const;
  Look EmptyLook() const { return setDefault ? defaultLook : nullptr; }
  void Play(const TqSound::Clip& clip) const;
  Line LineFrom(int first, int step, int length);
  Line Row(int row) { return LineFrom(row * Count(colNumbers), 1, Count(colNumbers)); }
  Line Column(int col) { return LineFrom(col, Count(colNumbers), Count(rowNumbers)); }

  void OnCellClick(int row, int col);
  void CheckRowCol(int row, int col);
  bool FinishIfRight(const Line& line) const;
  static void CheckSum(const Line& line, CellNumber& clue);
  Routine WrongAnimation(Ref<SpriteRenderer> renderer);

  /// Row by row.
  std::vector<Cell> cells;
  Ref<TqSound> tqSound;
  bool canClick = true;
};

DESCRIBE_RECORD(PicrossMinigame::CellNumber, FIELDS(number, onSumOver, onSumUnder));
DESCRIBE(PicrossMinigame, Component, FIELD_AS("default", defaultLook),
         FIELDS(rowNumbers, colNumbers, startPosition, cellSize, cellDistanceHorizontal, cellDistanceVertical,
                layerOrder, setDefault, defaultSelected, correct, correctGlow, wrong, wrongAnimDuration, wrongAnimBlink,
                onFinish, onReset, clickSound, wrongSound, correctSound),
         ACTIONS(ResetGame));

namespace {

std::vector<picross::Clue> CluesOf(const std::vector<PicrossMinigame::CellNumber>& lines) {
  std::vector<picross::Clue> clues;
  for (const PicrossMinigame::CellNumber& line : lines) clues.push_back(line.number);
  return clues;
}

}  // namespace

void PicrossMinigame::OnStart() {
  if (!startPosition) return LogError("TQ: {} has no start position", Whereabouts());
  const std::optional<picross::Picture> picture = picross::Solve({CluesOf(rowNumbers), CluesOf(colNumbers)});
  if (!picture) LogError("TQ: {} has clues that no picture fits", Whereabouts());
  canClick = picture.has_value();
  for (int row = 0; row < Count(rowNumbers); ++row) {
    for (int col = 0; col < Count(colNumbers); ++col) AddCell(row, col, picture && (*picture)[row][col]);
  }
  tqSound = AddEffectsSoundUseFirst(*this);
}

void PicrossMinigame::AddCell(int row, int col, bool isInPicture) {
  const Ref<Object> object = Object::Create(fmt::format("[{},{}]", row, col), startPosition->Parent());
  const Vec2 pitch = cellSize * Vec2(object->WorldScale()) + Vec2(cellDistanceHorizontal, cellDistanceVertical);
  object->SetLocalPosition(startPosition->LocalPosition() + WithZ(pitch * Vec2(col, -row), 0));

  const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
  renderer->order = layerOrder;
  // The collider takes its size from the picture that shows now.
  ChangeSprite(*renderer, defaultLook);
  object->Add<BoxCollider>();
  ChangeSprite(*renderer, EmptyLook());
  AddPointerEntry(object, PointerEvent::Down, this, [this, row, col] { OnCellClick(row, col); });
  cells.push_back({.renderer = renderer, .correctState = isInPicture});
}

void PicrossMinigame::ChangeSprite(SpriteRenderer& renderer, const Look& sprite) const {
  renderer.sprite = sprite;
  if (sprite) renderer.Owner().SetLocalScale(WithZ(cellSize / sprite->Size(), 1));
}

void PicrossMinigame::Play(const TqSound::Clip& clip) const {
  if (clip) tqSound->PlayAudio(clip);
}

PicrossMinigame::Line PicrossMinigame::LineFrom(int first, int step, int length) {
  Line line;
  for (int n = 0; n < length; ++n) line.push_back(&cells[first + n * step]);
  return line;
}

void PicrossMinigame::OnCellClick(int row, int col) {
  if (!canClick) return;
  Play(clickSound);
  Cell& cell = *Row(row)[col];
  if (cell.locked) {
    StartRoutine(WrongAnimation(cell.renderer));
    return;
  }

  cell.currentState = !cell.currentState;
  ChangeSprite(*cell.renderer, cell.currentState ? correct : EmptyLook());
  CheckRowCol(row, col);
  if (std::ranges::all_of(cells, &Cell::IsRight)) RunEvents(onFinish);
  CheckSum(Row(row), rowNumbers[row]);
  CheckSum(Column(col), colNumbers[col]);
}

void PicrossMinigame::CheckRowCol(int row, int col) {
  const bool rowGlows = FinishIfRight(Row(row));
  const bool columnGlows = FinishIfRight(Column(col));
  if (rowGlows || columnGlows) Play(correctSound);
}

/// Answers whether any cell now glows.
bool PicrossMinigame::FinishIfRight(const Line& line) const {
  if (!std::ranges::all_of(line, &Cell::IsRight)) return false;
  for (Cell* cell : line) {
    cell->locked = !cell->correctState;
    SetColliderEnabled(ObjectOf(cell->renderer), cell->locked);
    ChangeSprite(*cell->renderer, cell->locked ? defaultSelected : correctGlow);
  }
  return std::ranges::any_of(line, &Cell::correctState);
}

void PicrossMinigame::CheckSum(const Line& line, CellNumber& clue) {
  const int sum = std::reduce(clue.number.begin(), clue.number.end());
  const bool isOver = std::ranges::count_if(line, &Cell::currentState) > sum;
  if (std::exchange(clue.isOverSum, isOver) != isOver) RunEvents(isOver ? clue.onSumOver : clue.onSumUnder);
}

Routine PicrossMinigame::WrongAnimation(Ref<SpriteRenderer> renderer) {
  canClick = false;
  Play(wrongSound);
  const Look before = renderer->sprite;
  ChangeSprite(*renderer, wrong);
  const auto halfBlinks = static_cast<float>(2 * wrongAnimBlink);
  co_await Over(wrongAnimDuration, [&](float t) { renderer->SetAlpha(PingPong(t * halfBlinks, 1)); });
  ChangeSprite(*renderer, before);
  renderer->SetAlpha(1);
  canClick = true;
}

void PicrossMinigame::ResetGame() {
  if (!canClick) return;
  MarkReset();
  RunEvents(onReset);
  for (Cell& cell : cells) {
    cell.currentState = cell.locked = false;
    ChangeSprite(*cell.renderer, EmptyLook());
    SetColliderEnabled(ObjectOf(cell.renderer), true);
  }
  for (std::vector<CellNumber>* clues : {&rowNumbers, &colNumbers}) {
    for (CellNumber& clue : *clues) {
      RunEvents(clue.onSumUnder);
      clue.isOverSum = false;
    }
  }
}

}  // namespace game
