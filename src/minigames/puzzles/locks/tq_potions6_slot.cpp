/*
 * Runs a slot machine that is won by pulling its handles in order. A pull plays the animations,
 * changes the pictures halfway through and is judged by WinCheck after the machine has come to
 * rest. The outcome hangs on the counts in timePressed and on canBeCorrect, not on the pictures
 * shown. A pull out of turn clears canBeCorrect, after which pulls still roll the windows but
 * cannot win until ResetSlot has run. canClick is off from a pull to its check and during a reset,
 * so the two do not overlap.
 */
#include "minigames/puzzles/locks/tq_potions6_slot.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/locks/lock_face.h"

namespace game {
namespace {

constexpr float kRestSeconds = 0.25f;

float ClipLength(const Animator& animator, const std::string& clipName) {
  if (!animator.controller) return 0;
  for (const auto& layer : animator.controller->layers) {
    for (const auto& state : layer.states) {
      // The clip is found by its own name, so a state whose clip is named differently counts as 0
      // seconds long.
      if (state.clip && state.clip->Name() == clipName) return state.clip->Length();
    }
  }
  return 0;
}

}  // namespace

DESCRIBE_RECORD(TqPotions6Slot::Handle, FIELDS(handle, timeToPress, onClickAnimation, animator, timePressed));
DESCRIBE_RECORD(TqPotions6Slot::Number, FIELDS(slotNumber, minipanelSlotNumber, startNumber, correctNumber, current));
DESCRIBE(TqPotions6Slot, Component,
         FIELDS(numbers, handle, numberHolder, minipanelNumberHolder, animator, animationName, onFinish, onReset,
                blocker, canClick, canBeCorrect),
         ACTIONS(ResetSlot));

void TqPotions6Slot::OnStart() {
  if (!numberHolder || numberHolder->ChildCount() == 0) return LogError("TQ: {} has no pictures", Whereabouts());
  for (Handle& each : handle) {
    each.animator = ComponentOf<Animator>(each.handle);
    each.timePressed = 0;
  }
  OnPointerEach(*this, handle, PointerEvent::Down, [this](int i) { OnHandleClick(i); }, &Handle::handle);
}

void TqPotions6Slot::OnHandleClick(int index) {
  if (!canClick) return;
  canClick = false;
  if (blocker) blocker->SetEnabled(true);
  Handle& pulled = handle[index];
  if (pulled.animator) pulled.animator->Play(pulled.onClickAnimation);
  // Counted before SetNumbers and WinCheck run, so both see this pull included.
  ++pulled.timePressed;

  const float length = PlayMachineAnimation();
  BlockInput(true);
  After(length / 2, [this, index] { SetNumbers(index); });
  // With a clip of 2 seconds the pictures change after 1 second and the check follows after 2.25.
  After(length + kRestSeconds, [this] { WinCheck(); });
}

float TqPotions6Slot::PlayMachineAnimation() const {
  if (!animator || animationName.empty()) return 0;
  const std::string& state = RandomElement(animationName);
  animator->Play(state);
  return ClipLength(*animator, state);
}

void TqPotions6Slot::SetNumbers(int index) const {
  const bool isFinalPull = canBeCorrect && index == Count(handle) - 1 && handle[index].IsExact();
  if (!isFinalPull) return Roll();
  // canBeCorrect learns of this pull only later, in WinCheck, so a last handle pulled before its
  // neighbour is done still gets here. The windows then keep their pictures.
  if (index == 0 || !handle[index - 1].IsExact()) return;
  for (const Number& window : numbers) Show(window, window.correctNumber);
}

/// One window is always wrong, so that chance never shows the solution.
void TqPotions6Slot::Roll() const {
  const int pictures = numberHolder->ChildCount();
  const int spoiler = RandomInt(0, Count(numbers));
  for (int i = 0; i < Count(numbers); ++i) {
    const int picture = RandomInt(0, pictures);
    // With six pictures, a spoiler that draws its correct picture 5 moves on to 0. This takes at
    // least two pictures, as a wheel of one comes back to where it was.
    Show(numbers[i], i == spoiler && picture == numbers[i].correctNumber ? StepOnWheel(picture, 1, pictures) : picture);
  }
}

void TqPotions6Slot::Show(const Number& window, int picture) const {
  ShowPicture(window.slotNumber, numberHolder, picture);
  ShowPicture(window.minipanelSlotNumber, minipanelNumberHolder, picture);
}

void TqPotions6Slot::WinCheck() {
  LogError("Win check");
  if (blocker) blocker->SetEnabled(false);
  BlockInput(false);
  if (WasPulledOutOfTurn()) canBeCorrect = false;
  // After a win canClick stays off, which shuts out further pulls and ResetSlot as well.
  canClick = !canBeCorrect || !handle.back().IsExact();
  if (!canClick) RunEvents(onFinish);
}

bool TqPotions6Slot::WasPulledOutOfTurn() const {
  // The first handle still short of its pulls is the one due, and none behind it may have been
  // touched. If 2, 1 and 3 pulls are needed, the counts 2, 1, 0 are in turn, while 1, 1, 0 are
  // not.
  const auto due = std::ranges::find_if(handle, [](const Handle& each) { return each.timePressed < each.timeToPress; });
  return due != handle.end() &&
         std::any_of(due + 1, handle.end(), [](const Handle& each) { return each.timePressed > 0; });
}

void TqPotions6Slot::ResetSlot() {
  if (!canReset || !canClick) return;
  canReset = canClick = false;
  BlockInput(true);
  MarkReset();
  RunEvents(onReset);
  StartRoutine(ResetSlotCo());
}

Routine TqPotions6Slot::ResetSlotCo() {
  const float length = PlayMachineAnimation();
  co_await Seconds(length);
  for (const Number& window : numbers) Show(window, window.startNumber);
  // With a clip of 2 seconds the starting pictures appear after 2 seconds and the handles work
  // again after 4.25.
  co_await Seconds(length + kRestSeconds);
  for (Handle& each : handle) each.timePressed = 0;
  canClick = canBeCorrect = canReset = true;
  BlockInput(false);
}

}  // namespace game
