#pragma once

#include "minigames/framework/delayed_events.h"
#include "minigames/puzzles/sudoku/number_squares.h"

namespace game {

class TqSound;

/// A square in which each row and each column must hold every number once. The player swaps two by dragging, and lamps
/// show which lines are right. It hides its object once it is set up. The fields that begin with `mp` are those of a
/// minipanel that mirrors it, and may be left out.
class TqSudoku : public Component {
 public:
  struct Index {
    int number = 0, row = 0, col = 0;
  };
  struct FixedSlots {
    std::vector<Index> index;
  };

  /// Any square without a repeat wins, not only the generated one.
  bool multipleSolutions = false;
  /// Child v shows the number v, from 0.
  Ref<Object> numbersContainer, mpNumbersContainer;
  /// Their children are the empty slots, row by row.
  Ref<Object> slotsContainer, mpSlotsContainer;
  /// Two children for each column, and for each row.
  Ref<Object> lampHorizontalContainer, lampVerticalContainer, mpLampHorizontalContainer, mpLampVerticalContainer;
  /// Their widths scale a drag for the minipanel.
  Ref<SpriteRenderer> bigBoard, minipanelBoard;

  /// Every solution has these. They are also the fixed cells, unless `numOfFixed` are picked at random.
  FixedSlots fixedSlots;
  bool useRandomFixedSlots = true;
  int numOfFixed = 5;
  /// The other cells get the remaining numbers, shuffled.
  bool showAllRandomized = false;

  /// Copied into a fixed slot, into the slot that a drag leaves, and onto the dragged number.
  Ref<Object> inactive, mpInactive, add, covered;
  int addLayerOrder = 50;
  /// Local units per second.
  float travelBackSpeed = 5;
  std::shared_ptr<AudioClip> clickSound, swapSound;
  std::vector<DelayedEvents> onFinish;

  const NumberSquare& Solution() const { return correctNumbersOrder; }
  const NumberSquare& Shown() const { return currentNumbersOrder; }

 private:
  struct Cell {
    Ref<Object> slot, mpSlot;
    /// None while it shows none.
    Ref<Object> number, mpNumber;
  };

  /// A number on its way into its slot, and the mirror of it.
  struct Travel {
    Ref<Object> number, mpNumber;
    Vec3 to;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitializeGame();
  bool FindCells();
  void SetMatrix();
  std::vector<int> OpenCells() const;
  void Fix(int cell);
  void ShowNumber(int cell, int number);

  void BeginDrag(int cell);
  void Drag() const;
  void EndDrag();
  void Lift(int cell, int orders) const;
  void Swap(int a, int b);
  /// The number of the cell glides to `to` in its slot, and its mirror to the middle of its own. Each travel frees the
  /// input when it ends; one of a move's travels also takes the placeholder away and judges the cells of the move.
  Routine TravelToParent(int cell, Vec3 to, bool judges);
  void Settle(const Travel& travel);
  /// A board hidden during a move stopped its travels: they end at once, and the cells of the move are judged.
  void EndStoppedMove();

  /// `step` is 1 along a row and the side along a column.
  bool IsLineRight(int first, int step) const;
  void WinCheck(const std::vector<int>& changedCells);
  bool AreAllLampsLit() const;

  int side = 0;
  std::vector<Cell> cells;
  NumberSquare correctNumbersOrder, currentNumbersOrder;
  float aspect = 1;
  bool canSwap = true;
  /// The cell that is being dragged from, or -1.
  int selectedIndex = -1;
  Ref<Object> emptySlot, coveredChild;
  /// The travels that have not arrived, and the cells of the last move until they are judged.
  std::vector<Travel> travels;
  std::vector<int> unjudgedCells;
  /// Travels that are still to free the input.
  int blockingTravels = 0;
  Ref<TqSound> tqSound;
};

}  // namespace game
