// Which colliders touch, and telling their listeners when that begins, goes on and ends.
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include "engine/scene/fault.h"

namespace engine {
namespace {

/// The library pairs fixtures only when one is on a dynamic body, but a kinematic thing that is dragged over a zone
/// overlaps it too.
template <class Visit>
class OverlapFinder : public b2QueryCallback {
 public:
  OverlapFinder(b2Fixture& mover, Visit visit) : mover(mover), visit(visit) {}

  bool ReportFixture(b2Fixture* other) override {
    // The query goes by bounding boxes, so the shapes themselves are tested here. Pairs without a
    // trigger are left to the library's own contacts.
    if (other->GetBody() != mover.GetBody() && (other->IsSensor() || mover.IsSensor()) &&
        b2TestOverlap(mover.GetShape(), 0, other->GetShape(), 0, mover.GetBody()->GetTransform(),
                      other->GetBody()->GetTransform())) {
      visit(mover, *other);
    }
    // False would end the query at this fixture.
    return true;
  }

 private:
  b2Fixture& mover;
  Visit visit;
};

/// A pair of fixtures may be visited twice.
template <class Visit>
void ForEachTouch(b2World& world, Visit visit) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
    if (contact->IsTouching() && !a.IsSensor() && !b.IsSensor()) visit(a, b);
  }
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    // A wall is still found from the side of a body that is not static. Two such bodies find each
    // other, so their pair comes up twice.
    if (body->GetType() == b2_staticBody) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      OverlapFinder finder(*fixture, visit);
      world.QueryAABB(&finder, fixture->GetAABB(0));
    }
  }
}

void Tell(const Contact& contact) {
  if (!contact.own) return;
  Object& object = contact.own->Owner();
  std::vector<Ref<ContactListener>> listeners = object.GetAll<ContactListener>();
  // The body's listeners are added only when it sits on another object, as they would otherwise
  // hear of the contact twice.
  if (const Ref<Object> carrier = ObjectOf(object.GetInParents<RigidBody>()); carrier && carrier != &object) {
    std::ranges::copy(carrier->GetAll<ContactListener>(), std::back_inserter(listeners));
  }
  for (const Ref<ContactListener>& listener : listeners) {
    // Checked at each turn, since a listener called earlier may have destroyed or switched off a
    // later one.
    if (listener && listener.As<Component>()->Owner().IsActiveInHierarchy()) {
      Guarded(listener.GetEntity(), "a contact", [&] { listener->OnContact(contact); });
    }
  }
}

}  // namespace

void Simulation::ReportContacts() {
  std::map<Pair, Contact> now;
  for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
    // A contact keeps the friction and bounce it was made with; this lets a changed material reach
    // the next step.
    contact->ResetFriction();
    contact->ResetRestitution();
  }
  ForEachTouch(*world, [&](b2Fixture& a, b2Fixture& b) {
    // The lower id comes first, so 7 with 3 and 3 with 7 share one key, and a second visit only
    // writes the same entry again.
    const Pair pair = std::minmax(a.GetUserData().pointer, b.GetUserData().pointer);
    const Contact::Phase phase = touching.contains(pair) ? Contact::Phase::Stay : Contact::Phase::Begin;
    now[pair] = {phase, a.IsSensor() || b.IsSensor(), shapes.at(pair.first).collider, shapes.at(pair.second).collider};
  });

  std::vector<Contact> news;
  for (const auto& [pair, contact] : touching) {
    if (!now.contains(pair)) news.emplace_back(contact).phase = Contact::Phase::End;
  }
  for (const auto& [pair, contact] : now) news.push_back(contact);
  // The new state is in place before any listener runs. The calls go through the separate list,
  // ended contacts first.
  touching = std::move(now);
  for (const Contact& contact : news) {
    Tell(contact);
    Tell({contact.phase, contact.isTrigger, contact.other, contact.own});
  }
}

}  // namespace engine
