/*
 * Builds a block sudoku from copies of one slot and lets the player fill it by touch. InitStart
 * generates the solution, lays out the slots and reveals some of them; OnUpdate then turns a touch
 * into a Select or, with a slot selected, into SetNumber and CheckIfWon. The slots, the solution
 * and the current numbers share one index, row by row, and 0 among the current numbers marks an
 * empty slot. Select(-1) has to come before the slots are destroyed, since it stops the pulse that
 * works on one of them.
 */
#include "minigames/puzzles/sudoku/sudoku_minigame.h"

#include <numeric>

#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/pointer.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

/// Beyond this, generating a solution takes too long.
constexpr int kLargestBlock = 4;
/// The gap after each block, in slots.
constexpr float kBlockGap = 0.25f;
/// The room left around a number in its slot, in the number's pixels.
constexpr float kNumberMargin = 50;
/// What is added to the selected slot's scale: at first, at least and at most, and how that changes in a frame.
constexpr float kPulseStart = 0.1f, kPulseLow = -0.5f, kPulseHigh = 1, kPulseStep = 0.05f;

/// 0 when its name has none.
int NumberOf(const Object& numberObject) {
  const std::vector<std::string> words = Split(numberObject.Name(), ' ');
  return words.size() > 1 ? ParseInt(words[1]).value_or(0) : 0;
}

Vec2 PixelSizeOf(const Object& object) {
  const auto renderer = object.Get<SpriteRenderer>();
  return renderer && renderer->sprite ? renderer->sprite->PixelSize() : Vec2(Sprite::kPixelsPerUnit);
}

}  // namespace

DESCRIBE(SudokuMinigame, Component,
         FIELDS(numbersContainer, slotContainer, slotPref, deleteButton, autoFilledSprite, blockSize, distance,
                startPos, visibleNumbers, finishMinigame, finishDelay, completedEvents),
         ACTIONS(CreateSlots, DestroySlots));

void SudokuMinigame::CreateSlots() {
  DestroySlots();
  InitStart();
}

void SudokuMinigame::DestroySlots() {
  Select(-1);
  for (const Ref<Object>& slot : std::exchange(slots, {})) DestroyNow(slot);
}

bool SudokuMinigame::IsWired() const {
  if (!slotPref || !slotContainer || !numbersContainer || blockSize < 1 || blockSize > kLargestBlock) return false;
  // SetNumber copies what NumberObject finds without a check, so each number of the board, 1 to 9
  // for blocks of 3, must have its object.
  for (int number = 1; number <= blockSize * blockSize; ++number) {
    if (!NumberObject(number)) return false;
  }
  return true;
}

void SudokuMinigame::InitStart() {
  if (!IsWired()) return LogError("TQ: {} needs a slot, both containers and an object for each number", Whereabouts());
  const std::optional<NumberSquare> solution = GenerateBlockSudoku(blockSize);
  if (!solution) return LogError("TQ: {} found no solution", Whereabouts());
  correctNumbersOrder = *solution;
  currentNumbersOrder.assign(solution->size(), 0);
  LayOutSlots();

  std::vector<int> cells(solution->size());
  std::iota(cells.begin(), cells.end(), 0);
  for (const int cell : PickByCoinToss(cells, visibleNumbers)) Reveal(cell);
}

void SudokuMinigame::LayOutSlots() {
  const int rows = blockSize * blockSize;
  const auto along = [&](int line) {
    const int blocksBefore = line / blockSize;
    return distance * (static_cast<float>(line) + kBlockGap * static_cast<float>(blocksBefore));
  };
  slotPref->SetActive(true);
  for (int cell = 0; cell < rows * rows; ++cell) {
    const Ref<Object> slot = slots.emplace_back(Instantiate(slotPref, slotContainer));
    slot->SetLocalPosition(startPos + Vec3(along(cell % rows), -along(cell / rows), 0));
    slot->SetName(fmt::format("Slot {}", cell));
  }
  slotPref->SetActive(false);
}

Ref<Object> SudokuMinigame::NumberObject(int number) const {
  for (const Ref<Object>& child : numbersContainer->Children()) {
    if (NumberOf(*child) == number) return child;
  }
  return nullptr;
}

void SudokuMinigame::Reveal(int cell) {
  // Without its collider a given slot is not found by the ray in OnUpdate, so it can't be selected
  // and keeps its number.
  DestroyNow(slots[cell]->Get<Collider>());
  if (const auto renderer = slots[cell]->Get<SpriteRenderer>()) renderer->sprite = autoFilledSprite;
  SetNumber(cell, correctNumbersOrder[cell]);
}

void SudokuMinigame::SetNumber(int cell, int number) {
  const Ref<Object> slot = slots[cell];
  // The slot's first child is taken to be the number shown.
  if (slot->ChildCount() > 0) DestroyNow(slot->Child(0));
  currentNumbersOrder[cell] = number;
  if (number == 0) return;

  const Ref<Object> shown = Instantiate(NumberObject(number), slot);
  // With a collider, the copy could catch the touches meant for its slot, and OnUpdate takes it
  // neither for a slot nor for a number to pick.
  DestroyNow(shown->Get<Collider>());
  const Vec2 room = PixelSizeOf(*slot), needed = PixelSizeOf(*shown) + kNumberMargin;
  shown->SetLocalPosition({0, 0, -0.1f});
  // The smaller side of the slot must hold the larger side of the number: a slot of 100 by 120 and
  // a number of 150 by 110 give 100 / (150 + 50) = 0.5.
  shown->SetLocalScale(Vec3(std::min(room.x, room.y) / std::max(needed.x, needed.y)));
}

void SudokuMinigame::OnUpdate() {
  if (slots.empty() || !TouchBegins() || !Camera::Main()) return;
  const Ref<Collider> hit = FrontColliderOn(Camera::Main()->ScreenPointToRay(Input::GetTouch(0).position)).collider;
  if (!hit) return;
  if (const int cell = IndexOf(slots, ObjectOf(hit)); cell >= 0) return Select(cell);

  const bool isNumber = hit->Owner().Parent() == numbersContainer;
  if (selectedSlot < 0 || !(isNumber || hit == deleteButton)) return;
  SetNumber(selectedSlot, isNumber ? NumberOf(hit->Owner()) : 0);
  Select(-1);
  CheckIfWon();
}

void SudokuMinigame::Select(int cell) {
  // The pulse stops first, or it would go on scaling the slot after its size is put back. Stopped
  // before its first end of frame, it has not set selectedSlot yet, and there is no size to
  // restore.
  pulse.Stop();
  if (selectedSlot >= 0) slots[selectedSlot]->SetLocalScale(slotPref->LocalScale());
  selectedSlot = -1;
  if (cell >= 0) pulse = StartRoutine(SelectedAnim(cell));
}

// The new slot is selected, and pulses, from the end of the frame on.
Routine SudokuMinigame::SelectedAnim(int cell) {
  co_await EndOfFrame();
  selectedSlot = cell;
  const Ref<Object> slot = slots[cell];
  const Vec3 rest = slot->LocalScale();
  for (float added = kPulseStart, step = kPulseStep;; added += step) {
    // The step turns round at both ends, so the slot swells and shrinks until Select stops the
    // routine.
    if (added >= kPulseHigh) step = -kPulseStep;
    if (added <= kPulseLow) step = kPulseStep;
    slot->SetLocalScale(rest + added);
    co_await EndOfFrame();
  }
}

void SudokuMinigame::CheckIfWon() {
  if (currentNumbersOrder != correctNumbersOrder) return;
  RunEvents(completedEvents);
  if (finishMinigame) After(finishDelay, FinishMinigame);
}

}  // namespace game
