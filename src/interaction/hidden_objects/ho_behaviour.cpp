#include "interaction/hidden_objects/ho_behaviour.h"

#include "core/edition/either_edition.h"
#include "core/edition/trackers.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"
#include "interaction/clips.h"
#include "interaction/hidden_objects/hidden_object.h"

namespace game {
namespace {

void Record(const Ref<Object>& object, ObjectTracker::Change change) {
  if (const auto tracker = ObjectTracker::Current(); tracker && object)
    tracker->ChangeObjectState(object->Name(), true, change);
}

void MarkVisitFinished() {
  // The name moves from key false to key true, where HoTriggerController looks for the zone to
  // hide. Without an entry under false nothing changes, so a repeated call has no effect.
  HiddenObjectVisit* visit = edition::ActiveHoInfo();
  if (!visit || !visit->contains(false)) return;
  (*visit)[true] = visit->at(false);
  visit->erase(false);
}

// Both parameters are taken by value because the routine runs on after its caller has returned; a
// reference to the mobile class's temporary empty list would dangle.
Routine PlayAndRemove(Ref<ClipPlayer> animation, std::vector<Ref<Object>> others) {
  if (HasClip(ObjectOf(animation))) {
    co_await PlayClipOf(ObjectOf(animation));
  } else {
    co_await EndOfFrame();
  }
  others.push_back(ObjectOf(animation));
  for (const Ref<Object>& object : others) {
    if (object) edition::DestroyAtEndOfFrame(object);
  }
}

}  // namespace

DESCRIBE(HoBehaviour, Component,
         FIELDS(returnScene, finishItem, hoOpenTriggerName, playAnimation, finishAnimation, pieces, piecesFinished),
         ACTIONS(PlayFinish));

int HoBehaviour::HoItemsNumber() { return Count(HiddenObject::AllUnderItems()); }

void HoBehaviour::OnStart() {
  scene = Scenes::ActiveName();
  items = ObjectOf(ItemTracker::Current().As<Component>());
  finished = false;
}

void HoBehaviour::OnLateUpdate() {
  // Reading and clearing in one step lets the ending run once per signal, even if further late
  // updates come before the scene changes.
  if (!std::exchange(*finished, false)) return;
  MarkVisitFinished();
  if (finishItem) GiveFinishItem();
  Scenes::Load(returnScene);
}

void HoBehaviour::GiveFinishItem() const {
  finishItem->AddItemInInventory(false, true);
  if (hoOpenTriggerName.empty() || returnScene.empty())
    return LogError("Trigger name or return scene name is not entered!");
  if (const auto desktop = DesktopGame::Current()) desktop->AddTriggerToDestroy(hoOpenTriggerName, returnScene);
}

int HoBehaviour::GetIndex(const Item& piece) const {
  const auto found = std::ranges::find(pieces, piece.Name(), &Item::Name);
  return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

void HoBehaviour::ActivatePiece(const Item& piece) const {
  const int index = GetIndex(piece);
  if (index < 0) return;
  // The index comes from `pieces`, so `piecesFinished` must be at least as long: `at` throws for a
  // missing place. An empty reference there is skipped.
  Record(piecesFinished.at(index), ObjectTracker::Change::enable);
  SetActiveIfSet(piecesFinished.at(index), true);
}

void HoBehaviour::PlayFinish() {
  if (!playAnimation) return;
  // The destructions are recorded now, by name, while the objects themselves stay until the clip
  // has ended.
  for (const Ref<Object>& piece : piecesFinished) Record(piece, ObjectTracker::Change::destroy);
  Record(ObjectOf(finishAnimation), ObjectTracker::Change::destroy);
  StartRoutine(PlayAndRemove(finishAnimation, piecesFinished));
}

/// What a mobile hidden-object scene has of the above: the closing animation, for the scene to call.
class HoBehaviourMobile : public Component, public Single<HoBehaviourMobile> {
 public:
  static inline PerRun<Ref<Object>> items;

  bool playAnimation = false;
  Ref<ClipPlayer> finishAnimation;

  void PlayFinish() {
    if (playAnimation) StartRoutine(PlayAndRemove(finishAnimation, {}));
  }

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
  void OnStart() override { items = FindObject("Items"); }
};

DESCRIBE(HoBehaviourMobile, Component, FIELDS(playAnimation, finishAnimation), ACTIONS(PlayFinish));

}  // namespace game
