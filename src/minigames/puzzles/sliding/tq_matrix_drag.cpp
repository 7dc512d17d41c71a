#include "engine/physics/collider.h"
#include "minigames/framework/chores/pointer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// A square of tokens whose rows and columns the player drags along; what leaves at one end comes in at the other.
class TqMatrixDrag : public Component {
 public:
  struct Slot {
    bool IsRight() const { return TokenIn(slot)->Name() == correctChild->Name(); }

    Ref<Object> slot, correctChild;
    /// On the minipanel, whose tokens are named like those of the board.
    Ref<Object> vaSlot;
  };

  /// Row by row from the top left.
  std::vector<Slot> slots;
  int matrixLength = 0;
  /// In world units, along a row and along a column.
  Vec2 slotDistance{0};
  /// So far from the press, the drag takes to a row or a column.
  float dragStartDistance = 0.2f;
  Ref<Object> highlight;
  /// The drag ends when the pointer leaves it.
  Ref<BoxCollider> bounds;
  std::vector<DelayedEvents> onFinish, onReset;
  TqSound::Clip clickSound;

  /// Only after a drag that has left the board unsolved.
  void RestartGame();

 private:
  /// A row or column in the player's hand. Its tokens stay in slots throughout, so none can be lost.
  class DraggedLine {
   public:
    /// `step` leads from each slot to the next.
    DraggedLine(Slots line, Vec2 step) : line(std::move(line)), step(step) {}
    Vec2 Along(Vec2 travel) const { return step * Steps(travel); }
    void Follow(Vec2 travel);
    void Drop() const;

   private:
    float Steps(Vec2 travel) const { return glm::dot(travel, step) / glm::dot(step, step); }
    void ShowCopy(const Ref<Object>& leaving, Vec3 position);

    Slots line;
    Vec2 step;
    /// Tokens that have come round, forwards less backwards; and the way of the first, once there is one.
    int wraps = 0, firstWrap = 0;
    /// Of the token at the far end, once one has come round.
    Ref<Object> copy;
  };

  void OnStart() override;
  bool IsWellFormed() const;
  bool IsStillDragging() const;
  DraggedLine LineThrough(int id, Vec2 travel) const;
  Routine Drag(int selectedId);
  Routine EndDrag();
  void SetVaSlots() const;

  /// The token of each slot at the start.
  std::vector<Ref<Object>> startTokens;
  Ref<TqSound> tqSound;
  bool canDrag = true, canRestart = false;
};

DESCRIBE_RECORD(TqMatrixDrag::Slot, FIELDS(slot, correctChild, vaSlot));
DESCRIBE(TqMatrixDrag, Component,
         FIELDS(slots, matrixLength, slotDistance, dragStartDistance, highlight, bounds, onFinish, onReset, clickSound),
         ACTIONS(RestartGame));

void TqMatrixDrag::DraggedLine::Follow(Vec2 travel) {
  float offset = Steps(travel) - static_cast<float>(wraps);
  for (; offset > 0.5f; --offset, ++wraps) CycleTokens(line);
  for (; offset < -0.5f; ++offset, --wraps) CycleTokens({line.rbegin(), line.rend()});
  if (!firstWrap && wraps != 0) firstWrap = wraps > 0 ? 1 : -1;

  const auto shifted = [&](const Ref<Object>& slot, float steps) { return slot->Position() + WithZ(step * steps, 0); };
  for (const Ref<Object>& slot : line) TokenIn(slot)->SetPosition(shifted(slot, offset));
  // Once a token has come round, the line stays one longer: the token that came round stays in sight at the end
  // where the first one went out.
  if (firstWrap > 0) ShowCopy(TokenIn(line.front()), shifted(line.back(), offset + 1));
  if (firstWrap < 0) ShowCopy(TokenIn(line.back()), shifted(line.front(), offset - 1));
}

void TqMatrixDrag::DraggedLine::ShowCopy(const Ref<Object>& leaving, Vec3 position) {
  if (!copy || copy->Name() != leaving->Name()) {
    DestroyNow(std::exchange(copy, Instantiate(leaving, leaving->Parent())));
    // Made in the slot, it has the token's size; there it would count as a token.
    copy->SetParent(line.front()->Parent());
  }
  copy->SetPosition(position);
}

void TqMatrixDrag::DraggedLine::Drop() const {
  DestroyNow(copy);
  SettleTokensNow(line);
}

void TqMatrixDrag::OnStart() {
  if (!IsWellFormed())
    return LogError("TQ: {} needs a square of slots some way apart, each with a token and an answer", Whereabouts());
  for (const Slot& each : slots) startTokens.push_back(TokenIn(each.slot));
  OnPointerEach(*this, slots, PointerEvent::Down, [this](int id) { StartRoutine(Drag(id)); }, &Slot::slot);
  tqSound = AddEffectsSound(*this);
}

bool TqMatrixDrag::IsWellFormed() const {
  return matrixLength > 0 && Count(slots) == matrixLength * matrixLength && slotDistance.x > 0 && slotDistance.y > 0 &&
         std::ranges::all_of(slots, [](const Slot& each) { return TokenIn(each.slot) && each.correctChild; });
}

bool TqMatrixDrag::IsStillDragging() const {
  return IsPointerHeld() && (!bounds || bounds->Contains(Pointer::WorldPoint()));
}

TqMatrixDrag::DraggedLine TqMatrixDrag::LineThrough(int id, Vec2 travel) const {
  const bool horizontal = std::abs(travel.x) >= std::abs(travel.y);
  const int row = id / matrixLength, column = id % matrixLength;
  Slots line;
  for (int n = 0; n < matrixLength; ++n)
    line.push_back(slots[horizontal ? row * matrixLength + n : n * matrixLength + column].slot);
  return {std::move(line), horizontal ? Vec2(slotDistance.x, 0) : Vec2(0, -slotDistance.y)};
}

Routine TqMatrixDrag::Drag(int selectedId) {
  if (!std::exchange(canDrag, false)) co_return;
  tqSound->PlayAudio(clickSound);
  const Vec2 pressedAt = Pointer::WorldPoint();
  const Vec3 home = TokenIn(slots[selectedId].slot)->Position();
  co_await NextFrame();
  SetActiveIfSet(highlight, true);

  std::optional<DraggedLine> toDrag;
  for (; IsStillDragging(); co_await NextFrame()) {
    const Vec2 travel = Vec2(Pointer::WorldPoint()) - pressedAt;
    if (!toDrag) {
      if (highlight) highlight->SetPosition(home);
      // The line catches up with the pointer from the next step on.
      if (glm::length(travel) >= dragStartDistance) toDrag = LineThrough(selectedId, travel);
      continue;
    }
    toDrag->Follow(travel);
    if (highlight) highlight->SetPosition(home + WithZ(toDrag->Along(travel), 0));
  }
  // A press that took to no line settles the tokens of its column.
  (toDrag ? *toDrag : LineThrough(selectedId, {0, 1})).Drop();
  co_await EndDrag();
}

Routine TqMatrixDrag::EndDrag() {
  BlockInput(true);
  SetActiveIfSet(highlight, false);
  co_await NextFrame();
  BlockInput(false);
  SetVaSlots();
  if (std::ranges::all_of(slots, &Slot::IsRight)) co_return RunEvents(onFinish);
  canRestart = canDrag = true;
}

void TqMatrixDrag::SetVaSlots() const {
  std::map<std::string, Ref<Object>> mirrorTokens;
  for (const Slot& each : slots) {
    if (const Ref<Object> token = TokenIn(each.vaSlot)) mirrorTokens.emplace(token->Name(), token);
  }
  for (const Slot& each : slots) {
    const Ref<Object> token = mirrorTokens[TokenIn(each.slot)->Name()];
    if (!token || !each.vaSlot || token->Parent() == each.vaSlot) continue;
    PutToken(token, each.vaSlot);
    token->SetLocalPosition({});
    token->SetLocalScale(Vec3(1));
  }
}

void TqMatrixDrag::RestartGame() {
  if (!std::exchange(canRestart, false)) return;
  MarkReset();
  // A token that comes home goes behind the one still there, which stays the slot's token until its own home takes it.
  for (int id = 0; id < Count(slots); ++id) {
    const Ref<Object> token = startTokens[id], there = TokenIn(slots[id].slot);
    if (!token || (there && there->Name() == token->Name())) continue;
    token->SetParent(slots[id].slot);
    token->SetLocalPosition(Vec3(0));
  }
  SetVaSlots();
  RunEvents(onReset);
}

}  // namespace game
