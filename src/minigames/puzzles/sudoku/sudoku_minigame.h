#pragma once

#include "minigames/framework/delayed_events.h"
#include "minigames/puzzles/sudoku/number_squares.h"

namespace game {

/// A sudoku with square blocks: the player touches a slot and then a number. Only the generated solution wins.
class SudokuMinigame : public Component {
 public:
  /// Its children are the numbers to pick from, named as in "Number 7".
  Ref<Object> numbersContainer;
  /// The board is made of copies of `slotPref` under `slotContainer`.
  Ref<Object> slotContainer, slotPref;
  Ref<Collider> deleteButton;
  /// For the slots that are given.
  std::shared_ptr<Sprite> autoFilledSprite;
  int blockSize = 3;
  /// From slot to slot, and the place of the top left one, in the container's units.
  float distance = 0.5f;
  Vec3 startPos{0};
  /// How many slots are given.
  float visibleNumbers = 50;

  bool finishMinigame = false;
  float finishDelay = 0;
  std::vector<DelayedEvents> completedEvents;

  /// A new board with a new solution.
  void CreateSlots();
  void DestroySlots();

  const NumberSquare& Solution() const { return correctNumbersOrder; }

 private:
  void OnStart() override { InitStart(); }
  void OnUpdate() override;

  void InitStart();
  bool IsWired() const;
  void LayOutSlots();
  Ref<Object> NumberObject(int number) const;
  void Reveal(int cell);
  /// With 0, empties the slot.
  void SetNumber(int cell, int number);
  void Select(int cell);
  Routine SelectedAnim(int cell);
  void CheckIfWon();

  std::vector<Ref<Object>> slots;
  NumberSquare correctNumbersOrder, currentNumbersOrder;
  /// Its index, or -1.
  int selectedSlot = -1;
  RoutineHandle pulse;
};

}  // namespace game
