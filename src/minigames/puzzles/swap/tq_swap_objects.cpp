/*
 * Lets picked objects trade their x positions in pairs. The first pick is marked and runs its
 * events; the second starts Exchange, which waits, slides both objects and then clears the marks.
 * The isSelected flags hold the real state: each accepted pick counts them afresh through Picked,
 * and selectedCount only keeps the result. While two marks stand, further picks are turned away.
 */
#include "engine/physics/rigid_body.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/delayed_events.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"

namespace game {

/// Two objects that the player picks change places sideways, each at its own height. The scene wires the taps, and
/// decides for itself when the row is right.
class TqSwapObjects : public Component {
 public:
  struct SwapableObject {
    Ref<Object> swapableObject;
    /// Shown while it is picked; faded, if it has a fader.
    Ref<Object> selectionSprite;
    bool isSelected = false;
    /// For the first pick of a pair.
    EventList onSelectEvent;
  };

  // Tested only when an object is picked, so turning it off neither stops a running exchange nor
  // clears a pick.
  bool canSwap = false;
  // Comes on top of the half second that Exchange waits first.
  float swapingTime = 0;
  std::vector<SwapableObject> swapableObjects;
  std::vector<EventToInvoke> selectedPairEvents;
  /// The picks counted at the last pick, less those taken back since.
  int selectedCount = 0;

  void SelectObject(Ref<Object> objectToSelect);
  /// Its selection sprite stays.
  void DeselectObject(Ref<Object> objectToDeselect);
  void DeselectAll();
  void AllowSwaping(bool state) { canSwap = state; }

 private:
  SwapableObject* EntryOf(const Ref<Object>& object);
  /// In the list's order.
  std::vector<Ref<Object>> Picked() const;
  Routine Exchange(Ref<Object> a, Ref<Object> b);
};

DESCRIBE_RECORD(TqSwapObjects::SwapableObject, FIELDS(swapableObject, selectionSprite, isSelected, onSelectEvent));
DESCRIBE(TqSwapObjects, Component, FIELDS(canSwap, swapingTime, swapableObjects, selectedPairEvents),
         ACTIONS(SelectObject, DeselectObject, DeselectAll, AllowSwaping));

namespace {

constexpr float kPauseBeforeExchange = 0.5f;
constexpr Pace kExchangePace{.endOfFrame = true, .skipInstant = true};

void SetPicked(TqSwapObjects::SwapableObject& entry, bool on) {
  entry.isSelected = on;
  const auto fader = ComponentOf<TqSpriteFader>(entry.selectionSprite);
  if (!fader) return SetActiveIfSet(entry.selectionSprite, on);
  on ? fader->FadeIn(false) : fader->FadeOut(false);
}

// The collider and the body's simulation go off together, so that physics does not disturb the
// slide.
void SetSolid(const Ref<Object>& object, bool on) {
  SetColliderEnabled(object, on);
  if (const auto body = ComponentOf<RigidBody>(object)) body->SetSimulated(on);
}

}  // namespace

TqSwapObjects::SwapableObject* TqSwapObjects::EntryOf(const Ref<Object>& object) {
  const auto entry = std::ranges::find(swapableObjects, object, &SwapableObject::swapableObject);
  // An entry with no object would match an empty handle, so the handle itself is tested too.
  return object && entry != swapableObjects.end() ? &*entry : nullptr;
}

std::vector<Ref<Object>> TqSwapObjects::Picked() const {
  std::vector<Ref<Object>> picked;
  for (const SwapableObject& entry : swapableObjects) {
    if (entry.isSelected && entry.swapableObject) picked.push_back(entry.swapableObject);
  }
  return picked;
}

void TqSwapObjects::SelectObject(Ref<Object> objectToSelect) {
  if (!canSwap) return LogInfo("You can't swap");
  std::vector<SwapableObject*> entries;
  for (SwapableObject& entry : swapableObjects) {
    if (objectToSelect && entry.swapableObject == objectToSelect) entries.push_back(&entry);
  }
  if (entries.empty()) return LogError("TQ: {} does not list what was picked", Whereabouts());
  if (std::ranges::any_of(entries, &SwapableObject::isSelected)) return LogInfo("vec je selektovan");
  // Counted before the new mark is set: 0 means a first pick, 1 means that this pick completes a
  // pair, and 2 means that a pair is already marked.
  selectedCount = Count(Picked());
  if (selectedCount > 1) return;

  for (SwapableObject* entry : entries) SetPicked(*entry, true);
  if (selectedCount == 0) {
    for (SwapableObject* entry : entries) entry->onSelectEvent.Invoke();
    return;
  }
  const std::vector<Ref<Object>> pair = Picked();
  StartRoutine(Exchange(pair[0], pair[1]));
}

void TqSwapObjects::DeselectObject(Ref<Object> objectToDeselect) {
  SwapableObject* entry = EntryOf(objectToDeselect);
  if (!entry || !entry->isSelected) return;
  entry->isSelected = false;
  // After a first pick the count is still 0, because it was taken before the mark; the clamp keeps
  // it from reaching -1.
  selectedCount = std::max(0, selectedCount - 1);
}

void TqSwapObjects::DeselectAll() {
  // selectedCount can stay as it is, since the next accepted pick counts the flags again.
  for (SwapableObject& entry : swapableObjects) SetPicked(entry, false);
}

// The handles are taken by value because the routine outlives the call that starts it, along with
// that call's local list.
Routine TqSwapObjects::Exchange(Ref<Object> a, Ref<Object> b) {
  RunEventsOn(*this, selectedPairEvents);
  const Vec3 startOfA = a->Position(), startOfB = b->Position();
  // Only x is traded, and z ends at 0: with A at (1, 2, 5) and B at (4, 3, 5), A goes to (4, 2, 0)
  // and B to (1, 3, 0).
  const Vec3 goalOfA(startOfB.x, startOfA.y, 0), goalOfB(startOfA.x, startOfB.y, 0);
  for (const Ref<Object>& object : {a, b}) SetSolid(object, false);
  co_await Seconds(kPauseBeforeExchange);

  // An exchange of no time moves neither of them, and only unpicks them.
  const auto step = [&](float t) {
    if (a) a->SetPosition(Lerp(startOfA, goalOfA, t));
    if (b) b->SetPosition(Lerp(startOfB, goalOfB, t));
  };
  co_await Over(swapingTime, step, kExchangePace);
  for (const Ref<Object>& object : {a, b}) SetSolid(object, true);
  selectedCount = 0;
  for (SwapableObject& entry : swapableObjects) {
    if (entry.isSelected) SetPicked(entry, false);
  }
}

}  // namespace game
