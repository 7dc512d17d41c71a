#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/zones/zone_trigger_control.h"
#include "minigames/framework/chores/hint_stack.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// A honeycomb of gems. A tap on a slot turns the six gems around it one place anticlockwise. It scrambles itself and
/// switches its object off at creation; a zone's panel, or the scene, switches it on.
class TqGemSwap : public Component {
 public:
  struct GemOrder {
    Ref<Object> slot;
    /// Any gem of this one's name belongs in the slot.
    Ref<Object> gem;
    /// Made for it when there are `minipanelGems`.
    Ref<Object> minipanelSlot;
  };

  std::vector<GemOrder> pairs;
  /// Of the slots that can be tapped; each needs a full ring around it.
  std::vector<Ref<Collider>> allowedToRotate;
  float neighborDistance = 2;
  int randomRotateTimes = 6;
  bool showHint = false;
  /// The parent of a mirror gem for each of `pairs`.
  Ref<Object> minipanelGems;
  /// Taps wait for its panel to open.
  Ref<ZoneTriggerControl> trigger;
  bool finishMinigame = false;
  float finishDelay = 0;
  std::vector<DelayedEvents> completedEvents, onResetEvents;
  TqSound::Clip clickSound, swapSound;

  /// Back to the scramble.
  void ResetGems();

 private:
  /// A slot that can be tapped, and the slots around it in the order of travel.
  struct Wheel {
    void Turn() const;

    Ref<Object> centre;
    Slots ring, mirrorRing;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void MakeMirror();
  void AddWheel(const Ref<Collider>& collider);
  std::vector<const GemOrder*> RingAround(const Object& centre) const;
  void Randomize();
  Routine WaitCo();
  Routine ReopenReset();
  Routine Swap(Wheel wheel);
  void WinCheck();

  std::vector<Wheel> wheels;
  HintStack hints, originalHints;
  Arrangement original;
  Ref<TqSound> tqSound;
  bool canSwap = false;
  /// A board that has never been switched on is not reset.
  bool canReset = false;
};

DESCRIBE_RECORD(TqGemSwap::GemOrder, FIELDS(slot, gem, minipanelSlot));
DESCRIBE(TqGemSwap, Component,
         FIELDS(pairs, allowedToRotate, neighborDistance, randomRotateTimes, showHint, minipanelGems, trigger,
                finishMinigame, finishDelay, completedEvents, onResetEvents, clickSound, swapSound),
         ACTIONS(ResetGems));

namespace {

constexpr int kRingLength = 6;
constexpr float kTurnSeconds = 0.5f;
constexpr Vec3 kScrambledRest{0, 0, -0.1f};

}  // namespace

void TqGemSwap::Wheel::Turn() const {
  CycleTokens(ring);
  CycleTokens(mirrorRing);
}

void TqGemSwap::OnCreate() {
  Owner().SetActive(false);
  if (std::ranges::any_of(pairs, [](const GemOrder& entry) { return !entry.gem || !TokenIn(entry.slot); })) {
    return LogError("TQ: {} needs a gem in and for each slot", Whereabouts());
  }
  if (minipanelGems) MakeMirror();
  for (const Ref<Collider>& collider : allowedToRotate) AddWheel(collider);
  OnPointerEach(*this, wheels, PointerEvent::Down, [this](int i) { StartRoutine(Swap(wheels[i])); }, &Wheel::centre);

  for (int turn = 0; turn < randomRotateTimes && !wheels.empty(); ++turn) Randomize();
  originalHints = hints;
  for (const GemOrder& entry : pairs) original.Remember({entry.slot, entry.minipanelSlot});
  tqSound = AddEffectsSound(*this);
}

void TqGemSwap::MakeMirror() {
  if (minipanelGems->ChildCount() < Count(pairs)) return LogError("TQ: {} has too few mirror gems", Whereabouts());
  const Slots made = MakeMirrorSlots(*minipanelGems, Count(pairs));
  for (int i = 0; i < Count(pairs); ++i) pairs[i].minipanelSlot = made[i];
}

void TqGemSwap::AddWheel(const Ref<Collider>& collider) {
  Wheel wheel{.centre = ObjectOf(collider)};
  if (std::ranges::count(pairs, wheel.centre, &GemOrder::slot) > 0) {
    for (const GemOrder* entry : RingAround(*wheel.centre)) {
      wheel.ring.push_back(entry->slot);
      wheel.mirrorRing.push_back(entry->minipanelSlot);
    }
  }
  if (Count(wheel.ring) != kRingLength)
    return LogError("TQ: {} may turn a slot that has no six around it", Whereabouts());
  // Hints point only at what has a picture.
  wheel.centre->GetOrAdd<SpriteRenderer>();
  wheels.push_back(std::move(wheel));
}

std::vector<const TqGemSwap::GemOrder*> TqGemSwap::RingAround(const Object& centre) const {
  const auto offsetOf = [&](const GemOrder* entry) { return entry->slot->Position() - centre.Position(); };
  std::vector<const GemOrder*> ring;
  for (const GemOrder& entry : pairs) {
    const bool isNear = &*entry.slot != &centre && glm::length(offsetOf(&entry)) <= neighborDistance;
    if (isNear && Count(ring) < kRingLength) ring.push_back(&entry);
  }
  std::ranges::sort(ring, {}, [&](const GemOrder* entry) { return std::atan2(offsetOf(entry).y, offsetOf(entry).x); });
  return ring;
}

void TqGemSwap::Randomize() {
  const Wheel& wheel = RandomElement(wheels);
  hints.Record(wheel.centre, kRingLength);
  wheel.Turn();
  SettleTokensNow(wheel.ring, kScrambledRest);
  SettleTokensNow(wheel.mirrorRing);
}

void TqGemSwap::OnStart() {
  if (showHint) hints.Offer();
}

void TqGemSwap::OnEnable() {
  canReset = true;
  StartRoutine(WaitCo());
}

Routine TqGemSwap::WaitCo() {
  canSwap = false;
  BlockInput(true);
  if (trigger) co_await Seconds(trigger->animationDuration);
  canSwap = true;
  BlockInput(false);
}

Routine TqGemSwap::Swap(Wheel wheel) {
  if (!std::exchange(canSwap, false)) co_return;
  BlockInput(true);
  tqSound->PlayAudio(clickSound);
  if (showHint) hints.Play(wheel.centre, kRingLength);

  tqSound->PlayAudio(swapSound);
  wheel.Turn();
  StartRoutine(SettleTokens(wheel.mirrorRing, kTurnSeconds));
  co_await SettleTokens(wheel.ring, kTurnSeconds);
  BlockInput(false);
  WinCheck();
  canSwap = true;
}

void TqGemSwap::WinCheck() {
  if (!std::ranges::all_of(pairs,
                           [](const GemOrder& entry) { return TokenIn(entry.slot)->Name() == entry.gem->Name(); }))
    return;
  RunEventsOr(*this, completedEvents);
  if (finishMinigame) FinishMinigameAfter(finishDelay);
}

void TqGemSwap::ResetGems() {
  if (!std::exchange(canReset, false)) return;
  MarkReset();
  RunEventsOr(*this, onResetEvents);
  original.Restore();
  if (showHint) {
    hints.Withdraw();
    hints = originalHints;
    hints.Offer();
  }
  if (onResetEvents.empty()) {
    canReset = true;
  } else {
    StartRoutine(ReopenReset());
  }
}

// The reset's events fire a frame later at the soonest, each after its own delay: one of them that calls for another
// reset finds it still shut, instead of resetting the board on every frame from then on.
Routine TqGemSwap::ReopenReset() {
  co_await Seconds(std::ranges::max(onResetEvents, {}, &DelayedEvents::eventDelay).eventDelay);
  canReset = true;
}

}  // namespace game
