/*
 * Counts the taps on each entry and judges every tap by the entries before it. TapObject adds the
 * tap first; WrongTap then decides whether all counts return to zero or the tap's own event runs.
 * Once all entries are complete, further taps are ignored.
 */
#include "minigames/puzzles/sequences/tq_tap_object_sequence.h"

#include "minigames/framework/chores/puzzle.h"

namespace game {

DESCRIBE_RECORD(TqTapObjectSequence::TapObjectStruct, FIELDS(objectToTap, timeToTap, onTapEvent));
DESCRIBE(TqTapObjectSequence, Component,
         FIELDS(tapObjects, addTriggersAutomaticaly, finishMinigame, onFinished, onWrongTapEvent), ACTIONS(TapObject));

void TqTapObjectSequence::OnStart() {
  if (!addTriggersAutomaticaly) return;
  OnPointerEach(*this, tapObjects, PointerEvent::Down, [this](int i) { TapObject(i); }, &TapObjectStruct::objectToTap);
}

void TqTapObjectSequence::TapObject(int index) {
  if (sequenceCompleted) return;
  if (!HasIndex(tapObjects, index)) return LogError("TQ: {} has no entry {}", Whereabouts(), index);
  TapObjectStruct& tapped = tapObjects[index];
  ++tapped.tapTime;

  const bool wrong = WrongTap(index);
  LogInfo("{}", wrong ? "True" : "False");
  if (wrong) {
    // The wrong tap is wiped too, so it does not count as the first of a new round.
    ResetTaps();
    StartRoutine(onWrongTapEvent.InvokeEvent());
    return;
  }
  tapped.onTapEvent.Invoke();
  if (tapped.IsComplete()) CheckIfFinished();
}

bool TqTapObjectSequence::WrongTap(int index) const {
  const bool isItsTurn =
      std::all_of(tapObjects.begin(), tapObjects.begin() + index, std::mem_fn(&TapObjectStruct::IsComplete));
  // The count already includes this tap: with timeToTap at 2, the second passes and the third is
  // wrong.
  return !isItsTurn || tapObjects[index].tapTime > tapObjects[index].timeToTap;
}

void TqTapObjectSequence::ResetTaps() {
  for (TapObjectStruct& entry : tapObjects) entry.tapTime = 0;
}

void TqTapObjectSequence::CheckIfFinished() {
  if (!std::ranges::all_of(tapObjects, &TapObjectStruct::IsComplete)) return;
  // Set before the events, so that a tap they cause is ignored.
  sequenceCompleted = true;
  if (finishMinigame) FinishMinigame();
  StartRoutine(onFinished.InvokeEvent());
}

}  // namespace game
