#include "minigames/framework/chores/pointer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// Tokens that slide, when swiped, until another token or the board's edge stops them. Each has a slot to reach.
class TqLastSlotMinigame : public Component {
 public:
  enum class Side { right, left, up, down };

  struct CorrectTokenParent {
    Ref<Object> token, correctTokenParent;
    /// On the minipanel.
    Ref<Object> vaToken;
  };

  struct SlotContainer {
    Ref<Object> Neighbor(Side side) const {
      return std::array{neighborRight, neighborLeft, neighborUp, neighborDown}[static_cast<int>(side)];
    }

    Ref<Object> slot, vaSlot;
    /// None at an edge.
    Ref<Object> neighborLeft, neighborRight, neighborUp, neighborDown;
  };

  std::vector<CorrectTokenParent> tokens;
  std::vector<SlotContainer> slot;
  float movementTime = 0;
  /// In world units.
  float minimumDragDistance = 0.2f;
  /// The scene must allow it.
  bool canPlay = false;
  /// A swipe that moves nothing runs `onEndMove` twice.
  std::vector<DelayedEvents> onStartMove, onEndMove, onFinish;

  void SetCanPlay(bool can) { canPlay = can; }
  bool CanPlay() const { return canPlay; }
  void ResetMinigame();

 private:
  void OnStart() override;
  const SlotContainer* EntryOf(const Ref<Object>& place) const;
  const SlotContainer& LastFreeSlot(const SlotContainer& from, Side side) const;
  Routine Drag(CorrectTokenParent swiped);
  Routine MoveTokenCo(CorrectTokenParent swiped, SlotContainer target);
  void WinCheck();

  Arrangement original;
  bool canClick = false;
};

DESCRIBE_RECORD(TqLastSlotMinigame::CorrectTokenParent, FIELDS(token, correctTokenParent, vaToken));
DESCRIBE_RECORD(TqLastSlotMinigame::SlotContainer,
                FIELDS(slot, vaSlot, neighborLeft, neighborRight, neighborUp, neighborDown));
DESCRIBE(TqLastSlotMinigame, Component,
         FIELDS(tokens, slot, movementTime, minimumDragDistance, canPlay, onStartMove, onEndMove, onFinish),
         ACTIONS(ResetMinigame), PROPERTIES(CanPlay));

namespace {

using Side = TqLastSlotMinigame::Side;

Side MainDirection(Vec2 swipe) {
  if (std::abs(swipe.y) >= std::abs(swipe.x)) return swipe.y >= 0 ? Side::up : Side::down;
  return swipe.x < 0 ? Side::left : Side::right;
}

/// That of the neighbour nearest to the pointer. A swipe towards an edge keeps its direction, and so goes nowhere.
Side GetSide(const TqLastSlotMinigame::SlotContainer& from, Vec2 start, Vec2 point) {
  const Side aimed = MainDirection(point - start);
  if (!from.Neighbor(aimed)) return aimed;
  const auto distanceTo = [&](Side side) {
    return from.Neighbor(side) ? glm::distance(from.Neighbor(side)->Position(), WithZ(point, 0)) : INFINITY;
  };
  // A tie goes to the earlier side.
  return std::ranges::min({Side::up, Side::down, Side::left, Side::right}, {}, distanceTo);
}

}  // namespace

void TqLastSlotMinigame::OnStart() {
  for (const CorrectTokenParent& each : tokens) {
    if (!each.token || !EntryOf(each.token->Parent()))
      return LogError("TQ: {} has a token that stands in no slot", Whereabouts());
    original.Remember({each.token->Parent(), each.vaToken ? each.vaToken->Parent() : nullptr});
  }
  OnPointerEach(
      *this, tokens, PointerEvent::BeginDrag, [this](int i) { StartRoutine(Drag(tokens[i])); },
      &CorrectTokenParent::token);
  canClick = true;
}

const TqLastSlotMinigame::SlotContainer* TqLastSlotMinigame::EntryOf(const Ref<Object>& place) const {
  const auto found = std::ranges::find(slot, place, &SlotContainer::slot);
  return place && found != slot.end() ? &*found : nullptr;
}

// The count of steps guards against neighbours that go round in a circle.
const TqLastSlotMinigame::SlotContainer& TqLastSlotMinigame::LastFreeSlot(const SlotContainer& from, Side side) const {
  const SlotContainer* last = &from;
  for (int steps = 0; steps < Count(slot); ++steps) {
    const SlotContainer* next = EntryOf(last->Neighbor(side));
    if (!next || TokenIn(next->slot)) break;
    last = next;
  }
  return *last;
}

Routine TqLastSlotMinigame::Drag(CorrectTokenParent swiped) {
  if (!canPlay || !std::exchange(canClick, false)) co_return;
  const Vec2 mouseStartPos = Pointer::WorldPoint();
  // A swipe that is let go too soon stays open until the pointer next gets this far.
  while (glm::distance(Vec2(Pointer::WorldPoint()), mouseStartPos) < minimumDragDistance) co_await NextFrame();
  canClick = !IsPointerHeld();
  if (canClick) co_return;

  RunEvents(onStartMove);
  const SlotContainer& from = *EntryOf(swiped.token->Parent());
  const SlotContainer& target = LastFreeSlot(from, GetSide(from, mouseStartPos, Pointer::WorldPoint()));
  canClick = &target == &from;
  if (canClick) RunEvents(onEndMove);
  co_await MoveTokenCo(swiped, target);
}

Routine TqLastSlotMinigame::MoveTokenCo(CorrectTokenParent swiped, SlotContainer target) {
  PutToken(swiped.vaToken, target.vaSlot);
  PutToken(swiped.token, target.slot);
  BlockInput(true);
  co_await SettleTokens({target.slot, target.vaSlot}, movementTime, Vec3(0), {});
  BlockInput(false);
  WinCheck();
}

void TqLastSlotMinigame::WinCheck() {
  RunEvents(onEndMove);
  const auto isHome = [](const CorrectTokenParent& each) { return each.token->Parent() == each.correctTokenParent; };
  if (std::ranges::all_of(tokens, isHome)) return RunEvents(onFinish);
  canClick = true;
}

void TqLastSlotMinigame::ResetMinigame() {
  if (!canClick) return;
  MarkReset();
  original.Restore(Vec3(0));
}

}  // namespace game
