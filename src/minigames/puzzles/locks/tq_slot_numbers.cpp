/*
 * Runs a combination lock of drums that turn one digit at a time. A press on a button leads
 * through Up or Down to Turn, which changes currentId, redraws the drum and compares the code.
 * Opening the lock turns canClick off, and it stays shut to presses until the component is enabled
 * again.
 */
#include "minigames/puzzles/locks/tq_slot_numbers.h"

#include "engine/media/audio_source.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/locks/lock_face.h"

namespace game {

DESCRIBE_RECORD(TqSlotNumbers::Slot, FIELDS(top, mid, bottom, minipanel_top, minipanel_mid, minipanel_bottom,
                                            haveMinipanel, upButton, downButton, currentId));
DESCRIBE(TqSlotNumbers, Component,
         FIELDS(haveMinipanel, slotSpritesHolder, slotSpritesHolderTop, slotSpritesHolderBottom,
                minipanelSlotSpritesHolder, minipanelSlotSpritesHolderTop, minipanelSlotSpritesHolderBottom, slot,
                correct, onFinish, clickSound));

void TqSlotNumbers::OnStart() {
  // The middle window's pictures set the size of the drum. The other parents are asked for the
  // same numbers, so they need as many children in the same order.
  digitsOnDrum = slotSpritesHolder ? slotSpritesHolder->ChildCount() : 0;
  // On failure the buttons are never hooked up, so Turn does not run without a sound or with an
  // empty drum.
  if (digitsOnDrum == 0 || correct.size() < slot.size())
    return LogError("TQ: {} lacks its pictures or a digit of its code", Whereabouts());
  for (Slot& drum : slot) drum.haveMinipanel = haveMinipanel;
  OnPointerEach(*this, slot, PointerEvent::Down, [this](int i) { Up(i); }, &Slot::upButton);
  OnPointerEach(*this, slot, PointerEvent::Down, [this](int i) { Down(i); }, &Slot::downButton);
  tqSound = AddEffectsSound(*this);
}

void TqSlotNumbers::Turn(Slot& drum, int step) {
  if (!canClick) return;
  tqSound->PlayAudio(clickSound);
  drum.currentId = StepOnWheel(drum.currentId, step, digitsOnDrum);
  Change(drum);
  // Judged after the redraw, so the finishing digit is on show when the events run.
  canClick = !IsOpen();
  if (!canClick) RunEventsOr(*this, onFinish);
}

void TqSlotNumbers::Change(const Slot& drum) const {
  // The drum is a ring: with ten digits, 9 has 0 above it and 8 below, and 0 has 9 below.
  const int above = StepOnWheel(drum.currentId, 1, digitsOnDrum);
  const int below = StepOnWheel(drum.currentId, -1, digitsOnDrum);
  ShowPicture(drum.mid, slotSpritesHolder, drum.currentId);
  ShowPicture(drum.top, slotSpritesHolderTop, above);
  ShowPicture(drum.bottom, slotSpritesHolderBottom, below);
  if (!haveMinipanel) return;
  ShowPicture(drum.minipanel_mid, minipanelSlotSpritesHolder, drum.currentId);
  ShowPicture(drum.minipanel_top, minipanelSlotSpritesHolderTop, above);
  ShowPicture(drum.minipanel_bottom, minipanelSlotSpritesHolderBottom, below);
}

bool TqSlotNumbers::IsOpen() const {
  std::vector<int> digits;
  std::ranges::transform(slot, std::back_inserter(digits), &Slot::currentId);
  return SpellsCode(digits, correct);
}

}  // namespace game
