/*
 * Keeps the undoing taps as a queue with the next one in front, and mirrors that front entry in
 * the scene's hint list.
 */
#include "minigames/framework/chores/hint_stack.h"

#include "interaction/hints/hint_list.h"

namespace game {

void HintStack::Record(const Ref<Object>& tapped, int cycleLength) {
  if (tapped && tapped == Front()) return taps.pop_front();
  Push(tapped, cycleLength);
}

// With a cycle of 4, one tap adds 3 entries, and three more taps on the same object take them off
// again.
void HintStack::Push(const Ref<Object>& tapped, int cycleLength) {
  if (tapped) taps.insert(taps.begin(), std::max(cycleLength - 1, 0), tapped);
}

void HintStack::RecordNone(int cycleLength) {
  if (!taps.empty() && !taps.front()) return taps.pop_front();
  taps.insert(taps.begin(), std::max(cycleLength - 1, 0), nullptr);
}

// The old front must leave the list before Record changes which tap is in front.
void HintStack::Play(const Ref<Object>& tapped, int cycleLength) {
  Withdraw();
  Record(tapped, cycleLength);
  Offer();
}

void HintStack::Offer() const {
  if (Front() && HintList::GetList()) HintList::GetList()->AddToHintFirst(Front());
}

void HintStack::Withdraw() const {
  const Ref<HintList> list = HintList::GetList();
  if (Front() && list && list->InList(Front())) list->RemoveFromHint(Front());
}

void HintStack::Unlist() const {
  if (const Ref<HintList> list = HintList::GetList()) list->RemoveFromHint(Front());
}

}  // namespace game
