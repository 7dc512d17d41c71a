/*
 * Slides tokens between neighbouring slots until each slot holds what it should. A tap moves the
 * token to its new parent at once, and GoToNewPos then glides it into place, with input blocked,
 * before WinCheck looks at all slots. canSwitch guards the whole move: it goes off at the tap and
 * comes back only if the puzzle is still unsolved, on a reset or when the component is enabled.
 * InitStart must run first, since it records the layout that ResetTokens restores and wires the
 * taps.
 */
#include "minigames/puzzles/tokens/tq_swap_tokens.h"

#include "minigames/framework/chores/tokens.h"

namespace game {

DESCRIBE_RECORD(TqSwapTokens::Neighbor, FIELDS(neighborSlot, minidisplayNeighborSlot));
DESCRIBE_RECORD(TqSwapTokens::Slot,
                FIELDS(slot, correctToken, minidisplaySlot, neighbor, onTokenCorrectEnter, onTokenExit));
DESCRIBE(TqSwapTokens, Component,
         FIELDS(canStart, finishMinigame, speed, swapSound, slots, onReset, onFinish, onTokenStartMoving,
                onTokenStopMoving),
         ACTIONS(InitStart, ResetTokens));

namespace {

bool IsFree(const TqSwapTokens::Neighbor& neighbor) {
  const Ref<Object>& slot = neighbor.neighborSlot;
  // An inactive token alone does not block a slot, but a second child does, whatever its state.
  return slot && (slot->ChildCount() == 0 || (slot->ChildCount() == 1 && !slot->Child(0)->IsActive()));
}

void PutBack(const std::vector<Ref<Object>>& tokens, const Ref<Object>& slot, Vec3 localPosition) {
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    PutToken(*token, slot);
    if (*token) (*token)->SetLocalPosition(localPosition);
  }
}

}  // namespace

bool TqSwapTokens::Slot::HoldsCorrectToken() const {
  const Ref<Object> token = TokenIn(slot);
  // Tokens are compared by name, so two of the same name can stand in for each other. A slot with
  // no correctToken is right only while empty.
  return token && correctToken ? token->Name() == correctToken->Name() : !token && !correctToken;
}

void TqSwapTokens::OnStart() {
  if (canStart) InitStart();
}

void TqSwapTokens::InitStart() {
  // A second call would record a changed layout as the start and wire every tap twice.
  if (std::exchange(started, true)) return;
  for (Slot& each : slots) {
    if (!TokenIn(each.slot)) continue;
    each.startingTokens = each.slot->Children();
    each.localPos = each.slot->Child(0)->LocalPosition();
    // The mini display keeps as many tokens as its slot: the first, and the second where the slot has two.
    const int kept = each.slot->ChildCount() == 2 ? 2 : 1;
    for (int i = 0; i < kept && each.minidisplaySlot; ++i)
      each.minidisplayStartingTokens.push_back(ChildOrNone(each.minidisplaySlot, i));
  }
  OnPointerEach(*this, slots, PointerEvent::Down, [this](int i) { OnTokenClick(i); }, &Slot::slot);
  tqSound = AddEffectsSound(*this);
}

void TqSwapTokens::OnTokenClick(int index) {
  const Slot& from = slots[index];
  const auto to = std::ranges::find_if(from.neighbor, IsFree);
  // If the first token is inactive, the second is the one to move; a slot without a second child
  // then yields no token, and the tap is ignored.
  const int child = TokenIn(from.slot) && TokenIn(from.slot)->IsActive() ? 0 : 1;
  const Ref<Object> token = ChildOrNone(from.slot, child);
  if (!canSwitch || to == from.neighbor.end() || !token) return;

  canSwitch = false;
  token->SetParent(to->neighborSlot);
  const Ref<Object> miniToken = to->minidisplayNeighborSlot ? ChildOrNone(from.minidisplaySlot, child) : nullptr;
  if (miniToken) miniToken->SetParent(to->minidisplayNeighborSlot);
  RunEvents(from.onTokenExit);
  RunEvents(onTokenStartMoving);
  glide = StartRoutine(GoToNewPos(token, miniToken, from.localPos));
}

Routine TqSwapTokens::GoToNewPos(Ref<Object> token, Ref<Object> miniToken, Vec3 localPosition) {
  BlockInput(true);
  tqSound->PlayAudio(swapSound);
  // The token already has its new parent, which is how the slot it is heading for is found.
  const auto target = std::ranges::find(slots, token->Parent(), &Slot::slot);
  // A distance of 6 at speed 3 takes 2 seconds; a speed of 0 gives an instant move instead of a
  // division by zero.
  const float seconds = speed > 0 ? glm::distance(token->LocalPosition(), localPosition) / speed : 0;
  StartRoutine(GlideLocal(miniToken, Vec3(0), seconds));
  co_await GlideLocal(token, localPosition, seconds);

  if (target != slots.end() && target->correctToken && target->HoldsCorrectToken())
    RunEvents(target->onTokenCorrectEnter);
  BlockInput(false);
  RunEvents(onTokenStopMoving);
  WinCheck();
}

void TqSwapTokens::WinCheck() {
  canSwitch = !std::ranges::all_of(slots, &Slot::HoldsCorrectToken);
  if (canSwitch) return;
  if (finishMinigame) FinishMinigame();
  RunEventsOr(*this, onFinish);
}

void TqSwapTokens::ResetTokens() {
  MarkReset();
  RunEvents(onReset);
  // A glide cut short never reaches its own unblocking, so input is released here, before the
  // routines are stopped.
  if (glide) BlockInput(false);
  StopAllRoutines();
  for (const Slot& each : slots) {
    PutBack(each.startingTokens, each.slot, each.localPos);
    PutBack(each.minidisplayStartingTokens, each.minidisplaySlot, each.localPos);
  }
  canSwitch = true;
}

}  // namespace game
