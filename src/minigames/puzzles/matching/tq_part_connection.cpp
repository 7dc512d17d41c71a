/*
 * Joins a selected part to a tapped target, and finishes the puzzle when every combination holds
 * its right partner. SelectPart remembers the combination by its place in the list, and
 * ConnectPart then marks both that combination and the target as taken, whether the join is right
 * or wrong. A join shuts canConnect, which only a failed win check or a new OnEnable opens again,
 * so play goes on only after WinCheck. A wrong join stays until its target is tapped with nothing
 * selected, which frees both sides.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// Loose parts are joined to targets, and each has one partner. The scene wires taps on parts to SelectPart and on
/// targets to ConnectPart, and calls WinCheck once after each connection.
class TqPartConnection : public Component {
 public:
  /// How a combination joins and leaves one target. The two names are states of its animator.
  struct ItemAnimation {
    // The target this entry is for, not the part that is moved to it.
    Ref<Object> part;
    // Seconds before the joining animation starts, during which WinCheck also holds back input.
    float connectDelay = 0;
    std::string animationConnectTrigger, animationSeparateTrigger;
  };

  struct PartCombination {
    bool Has(const Ref<Object>& part) const { return part == part1 || part == part2; }
    /// Null when there is none for that target.
    const ItemAnimation* AnimationFor(const Ref<Object>& target) const;
    /// Plays the separation, and answers how many seconds it takes.
    float Separate() const;

    Ref<Object> part1, part2;
    std::vector<ItemAnimation> connectAnimation;
    Ref<Animator> animator;
    std::vector<DelayedEvents> onSelectEvent, onDeselectEvent, onConnectEvent, onConnectionBreakEvent,
        onWrongConnectEvent;

    /// The target, and the part that was taken to it.
    Ref<Object> connectedPart, movedPart;
    // A wrong join sets connected too, but only connectedRight counts towards the win.
    bool connected = false, connectedRight = false;
  };

  bool finishMinigame = false;
  std::vector<PartCombination> parts;
  std::vector<DelayedEvents> onFinishEvent;

  void SelectPart(const Ref<Object>& part);
  void DeselectPart();
  /// With nothing selected, it breaks the connection at that target.
  void ConnectPart(const Ref<Object>& part);
  void WinCheck();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnDeselectEvent();
  void ClearSelection();
  void Connect(PartCombination& combination, const Ref<Object>& target);
  void BrokeConnection(const Ref<Object>& target);
  Routine WaitToUnlock(float time);
  Routine WinCheckCo();

  Ref<Object> selectedPart;
  int selectedPartIndex = -1;
  bool canConnect = false, isDeselecting = false, finished = false, winCheck = false;
  float connectionDuration = 0;
  // Targets that are taken, so that no second part can join them.
  std::vector<Ref<Object>> usedParts;
};

DESCRIBE_RECORD(TqPartConnection::ItemAnimation,
                FIELDS(part, connectDelay, animationConnectTrigger, animationSeparateTrigger));
DESCRIBE_RECORD(TqPartConnection::PartCombination,
                FIELDS(part1, part2, connectAnimation, animator, onSelectEvent, onDeselectEvent, onConnectEvent,
                       onConnectionBreakEvent, onWrongConnectEvent));
DESCRIBE(TqPartConnection, Component, FIELDS(finishMinigame, parts, onFinishEvent),
         ACTIONS(SelectPart, DeselectPart, ConnectPart, WinCheck));

namespace {

void SetTappable(const Ref<Object>& part, bool on) {
  if (const Ref<Collider> collider = ComponentOf<Collider>(part)) collider->SetEnabled(on);
}

// The arguments are copies because the routine outlives the call that starts it.
Routine PlayDelayedAnim(Ref<Animator> animator, std::string state, float delay) {
  co_await Seconds(delay);
  if (animator) animator->Play(state);
}

Routine BlockInputFor(float seconds) {
  BlockInput(true);
  co_await Seconds(seconds);
  BlockInput(false);
}

}  // namespace

auto TqPartConnection::PartCombination::AnimationFor(const Ref<Object>& target) const -> const ItemAnimation* {
  const auto found = std::ranges::find(connectAnimation, target, &ItemAnimation::part);
  return found != connectAnimation.end() ? &*found : nullptr;
}

float TqPartConnection::PartCombination::Separate() const {
  if (!animator) return 0;
  if (const ItemAnimation* animation = AnimationFor(connectedPart)) animator->Play(animation->animationSeparateTrigger);
  return animator->CurrentLength();
}

void TqPartConnection::OnEnable() {
  ClearSelection();
  canConnect = true;
}

// The event is looked up through selectedPartIndex, so the index is reset last.
void TqPartConnection::OnDisable() {
  OnDeselectEvent();
  selectedPartIndex = -1;
}

void TqPartConnection::OnDeselectEvent() {
  if (selectedPartIndex >= 0) RunEventsOr(*this, parts[selectedPartIndex].onDeselectEvent);
}

void TqPartConnection::ClearSelection() {
  selectedPart = nullptr;
  selectedPartIndex = -1;
}

void TqPartConnection::SelectPart(const Ref<Object>& part) {
  if (!canConnect || isDeselecting) return;
  if (part == selectedPart) return DeselectPart();
  const auto combination = std::ranges::find_if(parts, [&](const PartCombination& each) { return each.Has(part); });
  // Null needs its own test, as Has would match it to a combination with an unset part.
  if (!part || combination == parts.end()) return LogError("TQ: {} was given a part of no combination", Whereabouts());
  // Runs for the old selection, so it must come before the index changes: going from combination 0
  // to 2 runs onDeselectEvent of 0, then onSelectEvent of 2.
  OnDeselectEvent();
  selectedPart = part;
  selectedPartIndex = static_cast<int>(combination - parts.begin());
  RunEventsOr(*this, combination->onSelectEvent);
}

void TqPartConnection::DeselectPart() {
  // While a join waits for its check, canConnect is false, so the event that Connect has already
  // run is not run twice.
  if (canConnect && !isDeselecting && !finished) OnDeselectEvent();
  ClearSelection();
}

void TqPartConnection::ConnectPart(const Ref<Object>& part) {
  if (finished) return;
  if (!selectedPart || selectedPartIndex < 0) return BrokeConnection(part);
  PartCombination& combination = parts[selectedPartIndex];
  if (canConnect && !Contains(usedParts, part) && !combination.connected) Connect(combination, part);
}

void TqPartConnection::Connect(PartCombination& combination, const Ref<Object>& target) {
  canConnect = false;
  usedParts.push_back(target);
  combination.connected = true;
  // Only the event runs here. The selection itself stays, as the lines below still need
  // selectedPart.
  OnDeselectEvent();
  combination.connectedPart = target;
  combination.movedPart = selectedPart;
  SetTappable(selectedPart, false);

  // Right means the other half of the pair. With A as part1, B as part2 and A selected, target B
  // is right, while C or A itself is wrong.
  combination.connectedRight = combination.Has(target) && target != selectedPart;
  RunEventsOn(*this, combination.connectedRight ? combination.onConnectEvent : combination.onWrongConnectEvent);
  if (const ItemAnimation* animation = combination.AnimationFor(target)) {
    connectionDuration = animation->connectDelay;
    StartRoutine(PlayDelayedAnim(combination.animator, animation->animationConnectTrigger, connectionDuration));
  }
}

void TqPartConnection::BrokeConnection(const Ref<Object>& target) {
  if (!canConnect || isDeselecting) return;
  const auto combination = std::ranges::find(parts, target, &PartCombination::connectedPart);
  // A null target would match a combination with no connectedPart, hence the test of connected.
  if (combination == parts.end() || !combination->connected) return;
  isDeselecting = true;
  SetTappable(combination->movedPart, true);
  RunEventsOr(*this, combination->onConnectionBreakEvent);
  // Separate reads connectedPart, so it is called before the reset below. Until its seconds are
  // over, isDeselecting turns away selections and further breaks.
  StartRoutine(WaitToUnlock(combination->Separate()));
  combination->connected = combination->connectedRight = false;
  combination->connectedPart = nullptr;
  RemoveFirst(usedParts, target);
}

Routine TqPartConnection::WaitToUnlock(float time) {
  co_await BlockInputFor(time);
  isDeselecting = false;
}

void TqPartConnection::WinCheck() {
  // Calls made while a check waits are dropped. After a win winCheck stays set, so no other check
  // starts.
  if (!std::exchange(winCheck, true)) StartRoutine(WinCheckCo());
}

Routine TqPartConnection::WinCheckCo() {
  co_await BlockInputFor(connectionDuration);
  // One open or wrong combination is enough to go on playing; the joins made so far stay.
  if (!std::ranges::all_of(parts, &PartCombination::connectedRight)) {
    ClearSelection();
    canConnect = true;
    winCheck = false;
    co_return;
  }
  finished = true;
  RunEventsOr(*this, onFinishEvent);
  if (finishMinigame) FinishMinigame();
}

}  // namespace game
