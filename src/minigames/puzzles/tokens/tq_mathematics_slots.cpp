/*
 * Runs a number puzzle on linked slots. A first tap selects a slot; a second one always ends the
 * selection, and starts SwapCo if a link joins the two slots. When the tokens have settled,
 * CheckAllNumbers compares each link's sum and either finishes the puzzle or opens it for the next
 * swap. Where a token lies is read from its parent object, so no separate record of positions has
 * to be kept in step.
 */
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// Number tokens lie in linked slots. Swap them along the links until the two numbers of each link make its sum.
class TqMathematicsSlots : public Component {
 public:
  struct SlotNum {
    Ref<Object> item;
    int number = 0;
  };

  struct Slots {
    Ref<Object> slot;
    std::vector<DelayedEvents> onSelect, onDeselect;
  };

  struct Neighbor {
    bool Links(const Ref<Object>& a, const Ref<Object>& b) const {
      // Links have no direction, so the two slots may be tapped in either order.
      return (slot1 == a && slot2 == b) || (slot1 == b && slot2 == a);
    }

    Ref<Object> slot1, slot2;
    int correctNumber = 0;
    /// As it was at the last test. The events run only when that changes.
    bool correct = false;
    std::vector<DelayedEvents> onCorrectNumber, onWrongNumber;
  };

  /// Otherwise the scene calls AllowPlay.
  bool canPlay = false;
  float swapTime = 0.5f;
  std::vector<SlotNum> numbers;
  std::vector<Slots> slots;
  std::vector<Neighbor> neighbors;
  std::vector<DelayedEvents> onPathStart, onPathFinish, onFinish;

  void AllowPlay();

 private:
  void OnStart() override;

  void OnClick(int index);
  Routine SwapCo(Ref<Object> first, Ref<Object> second);
  int NumberIn(const Ref<Object>& slot) const;
  void CheckAllNumbers();

  // canSwap is off from the start of a swap until the numbers have been tested, and stays off once
  // the puzzle is finished.
  bool canSwap = false, finished = false;
  int selectedItemIndex = -1;
};

DESCRIBE_RECORD(TqMathematicsSlots::SlotNum, FIELDS(item, number));
DESCRIBE_RECORD(TqMathematicsSlots::Slots, FIELDS(slot, onSelect, onDeselect));
DESCRIBE_RECORD(TqMathematicsSlots::Neighbor,
                FIELDS(slot1, slot2, correctNumber, correct, onCorrectNumber, onWrongNumber));
DESCRIBE(TqMathematicsSlots, Component,
         FIELDS(canPlay, swapTime, numbers, slots, neighbors, onPathStart, onPathFinish, onFinish), ACTIONS(AllowPlay));

void TqMathematicsSlots::OnStart() {
  canSwap = true;
  OnPointerEach(*this, slots, PointerEvent::Down, [this](int i) { OnClick(i); }, &Slots::slot);
  // The starting layout is tested as well, so one that is already right finishes without a swap.
  if (canPlay) CheckAllNumbers();
}

void TqMathematicsSlots::AllowPlay() {
  canPlay = true;
  CheckAllNumbers();
}

void TqMathematicsSlots::OnClick(int index) {
  if (!canPlay || finished || !canSwap) return;
  const Slots& tapped = slots[index];
  if (selectedItemIndex < 0) {
    selectedItemIndex = index;
    return RunEvents(tapped.onSelect);
  }

  // The index is cleared before anything else, so an unlinked second tap leaves nothing selected,
  // not even the slot just tapped.
  const Slots& selected = slots[std::exchange(selectedItemIndex, -1)];
  RunEvents(selected.onDeselect);
  const auto linksThem = [&](const Neighbor& link) { return link.Links(selected.slot, tapped.slot); };
  // Both references point into the same list, so equal addresses mean that one slot was tapped
  // twice, which only deselects it.
  if (&selected != &tapped && std::ranges::any_of(neighbors, linksThem))
    StartRoutine(SwapCo(selected.slot, tapped.slot));
}

Routine TqMathematicsSlots::SwapCo(Ref<Object> first, Ref<Object> second) {
  canSwap = false;
  RunEvents(onPathStart);
  const std::vector<Ref<Object>> pair{first, second};
  CycleTokens(pair);
  co_await SettleTokens(pair, swapTime, Vec3(0), {});
  RunEvents(onPathFinish);
  CheckAllNumbers();
}

int TqMathematicsSlots::NumberIn(const Ref<Object>& slot) const {
  const auto found =
      std::ranges::find_if(numbers, [&](const SlotNum& each) { return each.item && each.item->Parent() == slot; });
  // An empty slot counts as 0, so a link with a 5 on one side and nothing on the other adds up to
  // 5.
  return found != numbers.end() ? found->number : 0;
}

void TqMathematicsSlots::CheckAllNumbers() {
  for (Neighbor& link : neighbors) {
    const bool correct = NumberIn(link.slot1) + NumberIn(link.slot2) == link.correctNumber;
    // With a correctNumber of 7, tokens 3 and 4 turn the link correct and run its events once;
    // later tests with the same result run nothing. A link that starts as false and tests wrong is
    // silent too.
    if (std::exchange(link.correct, correct) != correct) RunEvents(correct ? link.onCorrectNumber : link.onWrongNumber);
  }
  if (std::ranges::all_of(neighbors, &Neighbor::correct)) {
    finished = true;
    RunEvents(onFinish);
  } else {
    canSwap = true;
  }
}

}  // namespace game
