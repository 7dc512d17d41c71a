#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/widgets/control.h"
#include "minigames/framework/minigame.h"

namespace game {

/// Find the differences. Each find leaves a mark, the last wins, and a miss after the first runs the reset events.
class ObjectDifferences : public Component {
 public:
  /// The mark; its animator gets the trigger "scratch".
  Ref<Object> checkPrefab;
  Ref<Object> checkHolder;
  /// Each child is one difference.
  Ref<Object> differencesLocations;
  EventList resetEvents;
  /// A touch on nothing but these is a miss.
  std::vector<Ref<Collider>> blockers;

  void Reset();
  /// One difference has been found.
  void UsedObjectsChecker();
  void Mark(const Object& spot);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool IsMiss(Vec2 screenPoint) const;

  std::vector<Ref<Object>> spawnedCheckers;
  /// How many are still to be found.
  int differencesCount = 0;
};

/// A spot at which the pictures differ. A spot and its children are one difference.
class DiffObject : public Component {
 public:
  /// It belongs to its parent's difference.
  bool isChild = false;
  std::vector<DelayedEvents> onClickEvents;
  bool runInParallel = true;

  /// Known to the root of a difference.
  Ref<ObjectDifferences> minigameDifferences;

  void RemoveObjectFromList();
  void Reset();

 private:
  void OnPointerDown() override {
    if (clicked) return;
    clicked = true;
    RemoveObjectFromList();
  }

  /// Found or forgotten together: the root of the difference and every spot among its children.
  void MarkFound(bool found);

  DiffObject& Root() { return isChild ? *Owner().Parent()->Get<DiffObject>() : *this; }

  bool clicked = false;
};

DESCRIBE(ObjectDifferences, Component, FIELDS(checkPrefab, differencesLocations, checkHolder, resetEvents, blockers),
         ACTIONS(Reset, UsedObjectsChecker));
DESCRIBE(DiffObject, Component, FIELDS(isChild, runInParallel, onClickEvents), ACTIONS(RemoveObjectFromList, Reset));

void DiffObject::MarkFound(bool found) {
  DiffObject& root = Root();
  root.clicked = found;
  for (const Ref<Object>& part : root.Owner().Children()) {
    if (const auto spot = part->Get<DiffObject>()) spot->clicked = found;
  }
  clicked = found;
}

void DiffObject::Reset() { MarkFound(false); }

void DiffObject::RemoveObjectFromList() {
  MarkFound(true);
  DiffObject& root = Root();
  for (const Ref<Object>& part : root.Owner().Children()) root.minigameDifferences->Mark(*part);
  root.minigameDifferences->Mark(root.Owner());
  root.minigameDifferences->UsedObjectsChecker();

  std::vector<DelayedEvents> events = onClickEvents;
  std::erase_if(events, [](const DelayedEvents& entry) { return !entry.eventTotrigger.IsSet(); });
  RunEventsOn(*this, events, runInParallel);
}

void ObjectDifferences::OnCreate() {
  differencesCount = differencesLocations->ChildCount();
  for (const Ref<Object>& child : differencesLocations->Children()) {
    if (const auto spot = child->Get<DiffObject>()) spot->minigameDifferences = this;
  }
}

void ObjectDifferences::OnUpdate() {
  if (differencesCount == differencesLocations->ChildCount() || Input::TouchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == Touch::Phase::Began && IsMiss(touch.position)) resetEvents.Invoke();
}

bool ObjectDifferences::IsMiss(Vec2 screenPoint) const {
  const std::vector<Pick> hits = PickAllAt(screenPoint);
  return !hits.empty() && std::ranges::all_of(hits, [&](const Pick& hit) {
    const auto collider = hit.object->Get<Collider>();
    return !hit.object->Get<Button>() && collider && Contains(blockers, collider);
  });
}

void ObjectDifferences::Mark(const Object& spot) {
  const Ref<Object> mark = Instantiate(checkPrefab, spot.Position(), spot.WorldRotation(), checkHolder);
  mark->Get<Animator>()->SetTrigger("scratch");
  spawnedCheckers.push_back(mark);
}

void ObjectDifferences::UsedObjectsChecker() {
  if (--differencesCount <= 0) Minigame::CurrentMinigame()->SetFinished(true);
}

void ObjectDifferences::Reset() {
  if (Minigame::CurrentMinigame()->Finished()) return;
  differencesCount = differencesLocations->ChildCount();
  for (const Ref<Object>& child : differencesLocations->Children()) {
    if (const auto spot = child->Get<DiffObject>()) spot->Reset();
  }
  for (const Ref<Object>& mark : std::exchange(spawnedCheckers, {})) Destroy(mark);
}

}  // namespace game
