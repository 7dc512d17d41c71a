/*
 * Runs a sudoku without blocks, a Latin square whose numbers the player swaps by dragging, and
 * mirrors each move on a minipanel. InitializeGame finds the cells, has SetMatrix fill them and
 * leaves the object inactive. A drag goes through BeginDrag, Drag and EndDrag, which swaps the
 * numbers and starts a TravelToParent for each; the travel that judges ends in WinCheck. canSwap
 * is taken away on release and given back by WinCheck while the board is unsolved. Hiding the
 * board can cut a move off at any point, so OnDisable frees the input and OnEnable completes what
 * was left.
 */
#include "minigames/puzzles/sudoku/tq_sudoku.h"

#include "engine/media/audio_clip.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {
namespace {

// Gives none when either side is missing, so a board can do without a minipanel or the marks.
Ref<Object> CopyInto(const Ref<Object>& original, const Ref<Object>& parent) {
  return original && parent ? Instantiate(original, parent) : nullptr;
}

void SetLamps(std::initializer_list<Ref<Object>> containers, int line, bool lit) {
  for (const Ref<Object>& container : containers) {
    for (const int lamp : {2 * line, 2 * line + 1}) SetActiveIfSet(ChildOrNone(container, lamp), lit);
  }
}

}  // namespace

DESCRIBE_RECORD(TqSudoku::Index, FIELDS(number, row, col));
DESCRIBE_RECORD(TqSudoku::FixedSlots, FIELDS(index));
DESCRIBE(TqSudoku, Component,
         FIELDS(multipleSolutions, numbersContainer, mpNumbersContainer, slotsContainer, mpSlotsContainer,
                lampHorizontalContainer, lampVerticalContainer, mpLampHorizontalContainer, mpLampVerticalContainer,
                bigBoard, minipanelBoard, fixedSlots, useRandomFixedSlots, numOfFixed, showAllRandomized, inactive,
                mpInactive, add, covered, addLayerOrder, travelBackSpeed, clickSound, swapSound, onFinish));

void TqSudoku::OnCreate() {
  InitializeGame();
  tqSound = AddEffectsSound(*this);
}

void TqSudoku::OnEnable() {
  const Ref<Minigame> minigame = Minigame::CurrentMinigame();
  if (!minigame || !minigame->Finished()) canSwap = true;
  // The board may have been hidden in the middle of a drag.
  if (selectedIndex >= 0) {
    // During a drag the number is still a child of its old slot, so moving it to the middle and
    // undoing the one Lift of BeginDrag takes the drag back. Nothing was swapped, so there is
    // nothing to judge.
    const int dragged = std::exchange(selectedIndex, -1);
    for (const Ref<Object>& number : {cells[dragged].number, cells[dragged].mpNumber}) {
      if (number) number->SetLocalPosition(Vec3(0));
    }
    Lift(dragged, -addLayerOrder);
    Destroy(emptySlot);
    Destroy(coveredChild);
  }
  if (blockingTravels == 0) EndStoppedMove();
}

void TqSudoku::OnDisable() {
  // Hiding the object stops the travels, and the input would stay blocked while the board is away.
  if (blockingTravels == 0 || Owner().IsActiveInHierarchy()) return;
  blockingTravels = 0;
  BlockInput(false);
}

void TqSudoku::EndStoppedMove() {
  // Settle erases from travels, so the loop walks over a copy.
  for (const Travel& travel : std::vector(travels)) {
    travel.number->SetLocalPosition(travel.to);
    if (travel.mpNumber) travel.mpNumber->SetLocalPosition(Vec3(0));
    Settle(travel);
  }
  // A move stopped between Settle and the end of the frame has no travel left, but its cells still
  // wait for WinCheck, without which canSwap and the lamps would miss the move.
  if (unjudgedCells.empty()) return;
  Destroy(emptySlot);
  Destroy(coveredChild);
  WinCheck(std::exchange(unjudgedCells, {}));
}

// Setting up

void TqSudoku::InitializeGame() {
  if (!FindCells()) return LogError("TQ: {} needs a square of slots and an object for each number", Whereabouts());
  OnPointerEach(*this, cells, PointerEvent::BeginDrag, [this](int cell) { BeginDrag(cell); }, &Cell::slot);
  OnPointerEach(*this, cells, PointerEvent::Drag, [this](int) { Drag(); }, &Cell::slot);
  OnPointerEach(*this, cells, PointerEvent::EndDrag, [this](int) { EndDrag(); }, &Cell::slot);
  SetMatrix();
  // With boards 8 and 2 wide this is 0.25, and a number dragged 0.4 from its slot moves its mirror
  // by 0.1.
  if (bigBoard && minipanelBoard) aspect = minipanelBoard->WorldBounds().Width() / bigBoard->WorldBounds().Width();
  Owner().SetActive(false);
}

bool TqSudoku::FindCells() {
  if (!slotsContainer || !numbersContainer) return false;
  // Ten slots round to a side of 3 and the tenth is left out; eight also round to 3, but 9 > 8
  // turns them down.
  side = RoundToInt(std::sqrt(static_cast<float>(slotsContainer->ChildCount())));
  if (side * side > slotsContainer->ChildCount() || side > numbersContainer->ChildCount()) return false;
  for (int cell = 0; cell < side * side; ++cell)
    cells.push_back({slotsContainer->Child(cell), ChildOrNone(mpSlotsContainer, cell)});
  return true;
}

void TqSudoku::SetMatrix() {
  currentNumbersOrder.assign(cells.size(), kNoNumber);
  std::vector<int> presetCells;
  for (const auto& [number, row, col] : fixedSlots.index) {
    if (std::min({number, row, col}) < 0 || std::max({number, row, col}) >= side) {
      // Numbers, rows and columns count from 0 here, unlike the block sudoku's numbers. Of two
      // presets for one cell, the first one counts.
      LogError("TQ: {} presets a cell or a number that it does not have", Whereabouts());
    } else if (!Contains(presetCells, row * side + col)) {
      currentNumbersOrder[presetCells.emplace_back(row * side + col)] = number;
    }
  }
  const std::optional<NumberSquare> solution = CompleteLatinSquare(currentNumbersOrder, side);
  if (!solution) return LogError("TQ: Can't find solution.");
  correctNumbersOrder = *solution;

  for (const int cell : useRandomFixedSlots ? PickByCoinToss(OpenCells(), static_cast<float>(numOfFixed)) : presetCells)
    Fix(cell);
  if (showAllRandomized) {
    // The open cells get the very numbers that the solution has for them, in random order. Each is
    // drawn once, so swaps alone can lead to the solution.
    const std::vector<int> open = OpenCells();
    std::vector<int> numbers;
    for (const int cell : open) numbers.push_back(correctNumbersOrder[cell]);
    for (const int cell : open) {
      const int drawn = RandomInt(0, Count(numbers));
      ShowNumber(cell, numbers[drawn]);
      RemoveAt(numbers, drawn);
    }
  }
  for (int cell = 0; cell < Count(cells); ++cell) {
    // Judging the lines of each filled cell sets their lamps before the first move.
    if (currentNumbersOrder[cell] != kNoNumber) WinCheck({cell});
  }
}

std::vector<int> TqSudoku::OpenCells() const {
  std::vector<int> open;
  for (int cell = 0; cell < Count(cells); ++cell) {
    // The answer depends on when it is asked: a cell stops being open as soon as a preset is
    // entered or ShowNumber fills it.
    if (currentNumbersOrder[cell] == kNoNumber) open.push_back(cell);
  }
  return open;
}

void TqSudoku::Fix(int cell) {
  // A slot without its collider can't be hit on release either, so no other number can be swapped
  // into it.
  DestroyNow(cells[cell].slot->Get<Collider>());
  CopyInto(inactive, cells[cell].slot);
  CopyInto(mpInactive, cells[cell].mpSlot);
  ShowNumber(cell, correctNumbersOrder[cell]);
}

void TqSudoku::ShowNumber(int cell, int number) {
  currentNumbersOrder[cell] = number;
  // The number is the index of a child; FindCells has made sure that there are at least as many
  // children as numbers.
  cells[cell].number = CopyInto(numbersContainer->Child(number), cells[cell].slot);
  cells[cell].mpNumber = CopyInto(ChildOrNone(mpNumbersContainer, number), cells[cell].mpSlot);
}

// Dragging

void TqSudoku::BeginDrag(int cell) {
  if (!canSwap || selectedIndex >= 0 || !cells[cell].number) return;
  selectedIndex = cell;
  emptySlot = CopyInto(add, cells[cell].slot);
  // As a child of the number, this mark moves along with it, while the one in the slot stays
  // behind.
  coveredChild = CopyInto(covered, cells[cell].number);
  Lift(cell, addLayerOrder);
  if (clickSound) tqSound->PlayAudio(clickSound);
}

void TqSudoku::Drag() const {
  if (!canSwap || selectedIndex < 0) return;
  const Cell& dragged = cells[selectedIndex];
  // The number keeps its own depth while it follows the pointer.
  dragged.number->SetPosition(Pointer::WorldPoint(dragged.number->Position().z));
  if (dragged.mpNumber) dragged.mpNumber->SetLocalPosition(dragged.number->LocalPosition() * aspect);
}

void TqSudoku::EndDrag() {
  if (!canSwap || selectedIndex < 0) return;
  canSwap = false;
  const int from = std::exchange(selectedIndex, -1);
  const Ref<Object> hit = ObjectOf(FrontColliderOn(Camera::Main()->ScreenPointToRay(Pointer::Position())).collider);
  // An empty slot is no target: a number dropped there travels home, as it does when dropped
  // outside the board.
  const auto target = std::ranges::find_if(cells, [&](const Cell& cell) { return cell.slot == hit && cell.number; });
  if (target == cells.end()) {
    // Nothing has changed, but WinCheck must still run to give canSwap back.
    unjudgedCells = {from};
    StartRoutine(TravelToParent(from, Vec3(0), true));
    return;
  }

  const int to = static_cast<int>(target - cells.begin());
  // The dragged number was lifted in BeginDrag. Now the partner is too, so that each of the two
  // travels has one Lift to undo in Settle.
  Lift(to, addLayerOrder);
  // Read before Swap, after which this cell holds the dragged number.
  const Vec3 partnerWasAt = cells[to].number->LocalPosition();
  if (to != from) Swap(from, to);
  if (swapSound) tqSound->PlayAudio(swapSound);
  // Each travel ends on its own: the partner's, which goes back to where it lay in its old slot, runs the test.
  unjudgedCells = {from, to};
  StartRoutine(TravelToParent(to, Vec3(0), false));
  StartRoutine(TravelToParent(from, partnerWasAt, true));
}

void TqSudoku::Lift(int cell, int orders) const {
  for (const Ref<Object>& number : {cells[cell].number, cells[cell].mpNumber}) {
    if (const auto renderer = ComponentOf<SpriteRenderer>(number)) renderer->order += orders;
  }
}

void TqSudoku::Swap(int a, int b) {
  // The order, the numbers and their mirrors must change together, since WinCheck reads the order
  // alone and never looks at the objects.
  std::swap(currentNumbersOrder[a], currentNumbersOrder[b]);
  std::swap(cells[a].number, cells[b].number);
  std::swap(cells[a].mpNumber, cells[b].mpNumber);
  for (const Cell& cell : {cells[a], cells[b]}) {
    cell.number->SetParent(cell.slot);
    if (cell.mpNumber && cell.mpSlot) cell.mpNumber->SetParent(cell.mpSlot);
  }
}

Routine TqSudoku::TravelToParent(int cell, Vec3 to, bool judges) {
  BlockInput(true);
  ++blockingTravels;
  const Travel travel{cells[cell].number, cells[cell].mpNumber, to};
  travels.push_back(travel);
  // A distance of 3 at a speed of 6 takes half a second; a speed of 0 or less makes the travel
  // instant. The mirror gets the same time, so that both arrive together.
  const float seconds = travelBackSpeed > 0 ? glm::distance(travel.number->LocalPosition(), to) / travelBackSpeed : 0;
  StartRoutine(GlideLocal(travel.mpNumber, Vec3(0), seconds));
  co_await GlideLocal(travel.number, to, seconds);
  Settle(travel);
  co_await EndOfFrame();
  --blockingTravels;
  BlockInput(false);
  Destroy(coveredChild);
  if (!judges) co_return;
  Destroy(emptySlot);
  // Swap has already updated the order, so the verdict doesn't depend on whether the other travel
  // has arrived.
  WinCheck(std::exchange(unjudgedCells, {}));
}

/// The travel's numbers go back down among the others.
void TqSudoku::Settle(const Travel& travel) {
  for (const Ref<Object>& each : {travel.number, travel.mpNumber}) {
    if (const auto renderer = ComponentOf<SpriteRenderer>(each)) renderer->order -= addLayerOrder;
  }
  // One entry goes for each call, even if the same number is listed twice.
  const auto found = std::ranges::find_if(travels, [&](const Travel& each) { return each.number == travel.number; });
  if (found != travels.end()) travels.erase(found);
}

// Judging

bool TqSudoku::IsLineRight(int first, int step) const {
  // With a side of 4, row 2 is first 8 and step 1, for cells 8 to 11; column 2 is first 2 and step
  // 4, for cells 2, 6, 10 and 14. With multipleSolutions a repeated number spoils the line,
  // otherwise the first difference from the solution does.
  std::vector<int> seen;
  for (int cell = first; Count(seen) < side; cell += step) {
    const int number = currentNumbersOrder[cell];
    if (multipleSolutions ? Contains(seen, number) : number != correctNumbersOrder[cell]) return false;
    seen.push_back(number);
  }
  return true;
}

void TqSudoku::WinCheck(const std::vector<int>& changedCells) {
  bool linesRight = true;
  for (const int cell : changedCells) {
    const int row = cell / side, column = cell % side;
    // Both lines are judged before linesRight is combined, so the lamps are set for each changed
    // cell even after a wrong line.
    const bool rowRight = IsLineRight(row * side, 1), columnRight = IsLineRight(column, side);
    SetLamps({lampVerticalContainer, mpLampVerticalContainer}, row, rowRight);
    SetLamps({lampHorizontalContainer, mpLampHorizontalContainer}, column, columnRight);
    linesRight = linesRight && rowRight && columnRight;
  }
  const bool solved = multipleSolutions ? linesRight && AreAllLampsLit() : currentNumbersOrder == correctNumbersOrder;
  canSwap = !solved;
  if (solved) RunEventsOr(*this, onFinish);
}

/// The lamps keep the verdict on the lines that the last move did not touch. A line without a lamp is looked at anew.
bool TqSudoku::AreAllLampsLit() const {
  for (int line = 0; line < side; ++line) {
    // The first lamp of the pair is enough, as SetLamps switches both alike.
    const Ref<Object> rowLamp = ChildOrNone(lampVerticalContainer, 2 * line);
    const Ref<Object> columnLamp = ChildOrNone(lampHorizontalContainer, 2 * line);
    if (!(rowLamp ? rowLamp->IsActive() : IsLineRight(line * side, 1))) return false;
    if (!(columnLamp ? columnLamp->IsActive() : IsLineRight(line, side))) return false;
  }
  return true;
}

}  // namespace game
