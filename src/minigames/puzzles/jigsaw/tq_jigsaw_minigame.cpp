/*
 * Sets up the parts of a jigsaw and keeps their stacking and progress, while the parts themselves
 * handle the finger. Prepare builds two parallel lists, the parts and the sorting orders of their
 * places, and PartSelected moves a part to the end of the first while the second stays put. A
 * released part that fits calls PartPlaced at once and PartArrived after its glide, and the
 * arrival runs its events and checks for the finish.
 */
#include "minigames/puzzles/jigsaw/tq_jigsaw_minigame.h"

#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/jigsaw/tq_jigsaw_part.h"

namespace game {

DESCRIBE_RECORD(TqJigsawMinigame::DelayEvent, FIELDS(delay, delayEvent));
DESCRIBE_RECORD(TqJigsawMinigame::JigsawPart, FIELDS(jigsawPart, correctPlaceCollider, placedEventsList));
DESCRIBE(TqJigsawMinigame, Component,
         FIELDS(partsList, draggableArea, playableFromStart, onFinishEventsList, rotationAngle, rotateSound,
                correctSound),
         ACTIONS(ActivateMinigame, FinishMinigame, TurnAllOn, TurnAllOff));

namespace {

int& OrderOf(const Ref<TqJigsawPart>& part) { return part->Get<SpriteRenderer>()->order; }

/// A part without a target stays: it can be picked up and turned, but it is never fixed, so it keeps the finish away.
bool IsUnusable(const TqJigsawMinigame::JigsawPart& record) {
  const Ref<TqJigsawPart> part = record.jigsawPart;
  return !part || !part->Get<SpriteRenderer>() || !part->Get<Collider>();
}

}  // namespace

Routine TqJigsawMinigame::DelayEvent::InvokeEvent() const { return InvokeAfter(delay, delayEvent); }

void TqJigsawMinigame::OnCreate() {
  tqSound = AddEffectsSound(*this);
  // OrderOf uses the renderer unchecked, and every record that is left here counts towards the
  // finish.
  if (std::erase_if(partsList, IsUnusable) > 0)
    LogError("TQ: {} has a part without picture or collider", Whereabouts());
  Prepare();
}

void TqJigsawMinigame::Prepare() {
  if (!partsList.empty()) placedOrder = OrderOf(partsList.front().jigsawPart);
  for (const JigsawPart& record : partsList) {
    const Ref<TqJigsawPart>& part = record.jigsawPart;
    // SetDragLimits reads the area through this link.
    part->Jigsaw = this;
    part->SetDragLimits();
    // Taken before the order is raised by one, so the lowest original order stays free for fixed
    // parts: orders 5 and 3 give placedOrder 3 and starting orders 6 and 4.
    placedOrder = std::min(placedOrder, OrderOf(part));
    startingOrders.push_back(++OrderOf(part));
    selectionList.push_back(part);
    SortStack();
    minZ = std::min(minZ, part->Owner().LocalPosition().z);
  }
  SetPartsZAxis();
  if (!playableFromStart) TurnAllOff();
}

/// Ascending by sorting order. Parts of equal order take the places that this exchange of every pair gives them,
/// which is not always the order of the list.
void TqJigsawMinigame::SortStack() {
  for (size_t i = 0; i < startingOrders.size(); ++i) {
    for (size_t j = 0; j < startingOrders.size(); ++j) {
      if (startingOrders[i] >= startingOrders[j]) continue;
      std::swap(startingOrders[i], startingOrders[j]);
      std::swap(selectionList[i], selectionList[j]);
    }
  }
}

void TqJigsawMinigame::PartSelected(Ref<TqJigsawPart> part) {
  if (!RemoveFirst(selectionList, part)) return;
  selectionList.push_back(part);
  // The orders belong to the places: touching A in the stack A 4, B 6, C 7 gives B 4, C 6, A 7. A
  // fixed part still fills a place but keeps its own order.
  for (int place = 0; place < Count(selectionList); ++place) {
    if (!IsPlaced(selectionList[place])) OrderOf(selectionList[place]) = startingOrders[place];
  }
  SetPartsZAxis();
}

/// The top of the stack is nearest to the camera, so a press picks what the player sees.
void TqJigsawMinigame::SetPartsZAxis() const {
  // Starting from the same minZ each time keeps the depths from drifting; with minZ 0, three parts
  // get -1, -2 and -3.
  float z = minZ;
  for (const Ref<TqJigsawPart>& part : selectionList) {
    --z;
    if (!IsPlaced(part)) part->Owner().SetLocalPosition(WithZ(part->Owner().LocalPosition(), z));
  }
}

void TqJigsawMinigame::SwitchLooseParts(bool on) const {
  for (const Ref<TqJigsawPart>& part : selectionList) {
    if (!IsPlaced(part)) SetColliderEnabled(ObjectOf(part), on);
  }
}

const TqJigsawMinigame::JigsawPart* TqJigsawMinigame::RecordOf(const Ref<TqJigsawPart>& part) const {
  const auto record = std::ranges::find(partsList, part, &JigsawPart::jigsawPart);
  return record == partsList.end() ? nullptr : &*record;
}

Ref<Collider> TqJigsawMinigame::GetPartCollider(Ref<TqJigsawPart> part) const {
  return RecordOf(part) ? RecordOf(part)->correctPlaceCollider : nullptr;
}

void TqJigsawMinigame::PartPlaced(Ref<TqJigsawPart> part) {
  SetColliderEnabled(ObjectOf(part), false);
  // From here on IsPlaced holds, so TurnAllOn leaves its collider off. Each part is entered once,
  // as CheckFinish compares the two counts.
  if (!IsPlaced(part)) placedParts.push_back(part);
}

void TqJigsawMinigame::PartArrived(Ref<TqJigsawPart> part) {
  OrderOf(part) = placedOrder;
  if (const JigsawPart* record = RecordOf(part)) StartRoutine(InvokeInOrder(record->placedEventsList));
  CheckFinish();
}

void TqJigsawMinigame::CheckFinish() {
  if (placedParts.size() == partsList.size()) FinishMinigame();
}

void TqJigsawMinigame::FinishMinigame() { StartRoutine(InvokeInOrder(onFinishEventsList)); }

}  // namespace game
