/*
 * Contacts take one of two paths, picked by `singleCollision`. Without it, Begin and End turn them
 * into delayed events, held to one named partner when `specificInteractions` is set. With it, a
 * press calls BeginDrag, which lets Add collect what is touched, and a release calls EndDrag,
 * which turns that list into moves for GoToPos. Both drag calls need the parent of this object to
 * be an entry of the gravity system. Dragging is off for the whole puzzle while the moves run.
 */
#include "minigames/framework/gravity/tq_collision_detection.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

/// What is touched second is drawn this far behind the selected object.
constexpr int kStepBack = 10;

}  // namespace

DESCRIBE_RECORD(TqCollisionDetection::CollisionEvent, FIELDS(specificObjects, delayTime, collisionEvent));
DESCRIBE(TqCollisionDetection, Component,
         FIELDS(specificInteractions, singleCollision, collisionEnterEvents, collisionStayEvents, collisionExitEvents),
         ACTIONS(EnableObjectsDrag, EnableDragObject, DisableDragObject, RigidBodyToStatic, RigidBodyToDynamic,
                 SetColorTestRED, SetColorTestGreen, PlayAnimation),
         ACTION_AS("OnPointerDown", [](Self& self) { self.BeginDrag(); }),
         ACTION_AS("OnPointerUp", [](Self& self) { self.EndDrag(); }));

void TqCollisionDetection::OnContact(const Contact& contact) {
  const Ref<Object> other = ObjectOf(contact.other);
  switch (contact.phase) {
    case Contact::Phase::Begin:
      return singleCollision ? Add(contact) : Begin(other);
    case Contact::Phase::End:
      return singleCollision ? Remove(contact) : End(other);
    case Contact::Phase::Stay:
      if (!specificInteractions || IsPartner(other)) Fire(collisionStayEvents, other);
  }
}

void TqCollisionDetection::Fire(const std::vector<CollisionEvent>& events, const Ref<Object>& other) {
  for (const CollisionEvent& entry : events) {
    // The names are checked when the delay is over, not at the contact. If `other` is destroyed
    // meanwhile, entries that list names stay silent, while those without names still fire. The
    // lambda holds copies because it outlives this call.
    After(entry.delayTime, [entry, other] {
      const bool isNamed = other && !other->Name().empty() && Contains(entry.specificObjects, other->Name());
      if (entry.specificObjects.empty() || isNamed) entry.collisionEvent.Invoke();
    });
  }
}

// A partner that is destroyed leaves without a name.
bool TqCollisionDetection::IsPartner(const Ref<Object>& other) const {
  // End clears only the name and leaves `partner` as it was, so the name alone tells whether there
  // is a partner.
  return !currentlyInteractingWith.empty() && (other ? other->Name() == currentlyInteractingWith : !partner);
}

void TqCollisionDetection::Begin(const Ref<Object>& other) {
  if (specificInteractions) {
    // End does not look for others that still touch, so an object refused here must begin a new
    // contact to become the partner.
    if (!currentlyInteractingWith.empty()) return;
    currentlyInteractingWith = other->Name();
    partner = other;
  }
  Fire(collisionEnterEvents, other);
}

void TqCollisionDetection::End(const Ref<Object>& other) {
  if (specificInteractions && !IsPartner(other)) return;
  currentlyInteractingWith.clear();
  Fire(collisionExitEvents, other);
}

void TqCollisionDetection::Add(const Contact& contact) {
  if (!canSelect) return;
  if (selection.empty()) {
    Fire(collisionEnterEvents, ObjectOf(contact.other));
  } else if (const auto sr = contact.other->Get<SpriteRenderer>()) {
    sr->order -= kStepBack;
  }
  // A wall gives -1, so after a wall the next puzzle object touched, say at index 2, sets the
  // index to 2, although the wall stays first in the list.
  if (selectedIndex == -1) selectedIndex = GetIndex(ObjectOf(contact.other));
  selection.push_back(contact);
}

void TqCollisionDetection::Remove(const Contact& contact, bool selectNext) {
  const auto left = std::ranges::find_if(selection, [&](const Contact& each) {
    // Trigger and solid contacts of one collider are separate entries, so the end of one leaves
    // the other in the list.
    return each.other == contact.other && each.isTrigger == contact.isTrigger;
  });
  // Contacts that began outside a drag were not collected, so their end finds nothing here.
  if (left == selection.end()) return;
  if (left == selection.begin()) {
    selectedIndex = -1;
    Fire(collisionExitEvents, ObjectOf(left->other));
  }
  // `contact` may refer to the very element erased here, as when EndDrag passes the front, so it
  // must not be read after this.
  selection.erase(left);
  if (!selectNext || selection.empty()) return;
  const Ref<Object> next = ObjectOf(selection.front().other);
  selectedIndex = GetIndex(next);
  Fire(collisionEnterEvents, next);
}

void TqCollisionDetection::BeginDrag() {
  if (!singleCollision || !canDrag) return;
  GravitySystem::PhysicsObject* own = GravitySystem::Instance()->Find(Owner().Parent());
  if (!own) return;
  // Kept in the gravity system's entry, where EndDrag finds it again; it has to be taken before
  // the drag moves the object.
  own->startPos = own->physicsObject->Position();
  canSelect = true;
}

// Also without a press before it, which sends the object back to where the last drag began.
void TqCollisionDetection::EndDrag() {
  if (!singleCollision || !canDrag) return;
  canSelect = false;
  GravitySystem& system = *GravitySystem::Instance();
  const GravitySystem::PhysicsObject* own = system.Find(Owner().Parent());
  if (!own) return;

  std::vector<Move> moves{{*own, own->startPos}};
  if (!selection.empty() && selectedIndex != -1) {
    const GravitySystem::PhysicsObject& selected = system.physicsObjects.at(selectedIndex);
    moves = {{*own, selected.physicsObject->Position()}, {selected, own->startPos}};
    // Both travel sideways only. Dragged from (1, 0) and released at (4, 2) over an object at (5,
    // 0), the own object goes to (5, 2) and the other to (1, 0). The durations are already set,
    // from the distance before this change.
    for (Move& move : moves) move.to.y = move.from.y;
    Remove(selection.front(), false);
  }
  selectedIndex = -1;
  selection.clear();
  StartRoutine(GoToPos(std::move(moves)));
}

// Each initializer uses the ones before it, so the members must stay declared in this order.
// `swapSpeed` must be above 0 for the move to end.
TqCollisionDetection::Move::Move(const GravitySystem::PhysicsObject& entry, Vec3 target)
    : object(entry.physicsObject),
      from(object->Position()),
      to(target),
      duration(glm::distance(from, to) / entry.swapSpeed) {}

Routine TqCollisionDetection::GoToPos(std::vector<Move> moves) {
  EnableObjectsDrag(false);
  for (float elapsed = 0; !moves.empty(); co_await NextFrame()) {
    elapsed += Time::Delta();
    for (const Move& move : moves) move.object->SetPosition(Lerp(move.from, move.to, Fraction(elapsed, move.duration)));
    // Erased after the positions are set, so that a move gets its last step in the frame in which
    // its time runs out.
    std::erase_if(moves, [&](const Move& move) { return elapsed >= move.duration; });
  }
  EnableObjectsDrag(true);
  Owner().SetActive(false);
}

void TqCollisionDetection::EnableObjectsDrag(bool enabled) {
  const GravitySystem& system = *GravitySystem::Instance();
  if (system.lever) system.lever->SetEnabled(enabled);
  for (const GravitySystem::PhysicsObject& entry : system.physicsObjects) {
    if (!entry.physicsObject) continue;
    if (const auto behaviour = entry.Behaviour()) behaviour->SetCanDrag(enabled);
    // Feelers switch their own objects off after a release, so a search of active children alone
    // would miss them and leave their `canDrag` stale.
    if (const auto feeler = entry.physicsObject->GetInChildren<TqCollisionDetection>(Inactive::Include))
      feeler->canDrag = enabled;
  }
}

int TqCollisionDetection::GetIndex(const Ref<Object>& obj) {
  GravitySystem& system = *GravitySystem::Instance();
  const GravitySystem::PhysicsObject* found = system.Find(obj);
  // Relies on Find pointing into `physicsObjects`. The index holds only as long as that list keeps
  // its order.
  return found ? static_cast<int>(found - system.physicsObjects.data()) : -1;
}

void TqCollisionDetection::SetColorTestRED(Ref<SpriteRenderer> sr) { sr->color = {1, 0, 0}; }

void TqCollisionDetection::SetColorTestGreen(Ref<SpriteRenderer> sr) { sr->color = {0, 1, 0}; }

void TqCollisionDetection::PlayAnimation(const std::shared_ptr<AnimationClip>& clip) const {
  if (const auto player = Get<ClipPlayer>()) {
    player->SetClip(clip);
    player->Play();
  }
}

}  // namespace game
