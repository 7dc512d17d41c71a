// The small props of a gravity puzzle.
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// What a switch does, as delayed entries that are fired by number or all together.
class TqGravitySwitchControl : public Component {
 public:
  std::vector<EventsToInvoke> eventToInvoke;

  void InvokeEvent(int eventID) { StartRoutine(eventToInvoke.at(eventID).InvokeEvent()); }
  void InvokeAllEvents() { RunEventsOn(*this, eventToInvoke); }
};

DESCRIBE(TqGravitySwitchControl, Component, FIELDS(eventToInvoke), ACTIONS(InvokeEvent, InvokeAllEvents));

/// Changes the material of its object's collider. Other scenes share that, so it is put back when this one ends.
class Tq_PhysicsMaterial : public Component {
 public:
  void SetPhysicsMaterialFriction(float friction) { Change(&PhysicsMaterial::friction, oldFriction, friction); }
  void SetPhysicsMaterialBounce(float bounce) { Change(&PhysicsMaterial::bounciness, oldBounciness, bounce); }

  void ResetPhysicsMaterial() {
    if (oldFriction) changed->friction = *oldFriction;
    if (oldBounciness) changed->bounciness = *oldBounciness;
    oldFriction = oldBounciness = std::nullopt;
  }

 private:
  void OnEnable() override {
    Scenes::ActiveChanged().Connect(this, [this](const std::string&, const std::string&) { ResetPhysicsMaterial(); });
  }
  void OnDisable() override { Scenes::ActiveChanged().Disconnect(this); }
  // A single load destroys this scene before the next becomes active.
  void OnDestroy() override { ResetPhysicsMaterial(); }

  void Change(float PhysicsMaterial::* field, std::optional<float>& old, float value) {
    const Ref<Collider> collider = Get<Collider>();
    if (!collider || !collider->material) return;
    changed = collider->material;
    if (!old) old = (*changed).*field;
    (*changed).*field = value;
  }

  std::shared_ptr<PhysicsMaterial> changed;
  std::optional<float> oldFriction, oldBounciness;
};

DESCRIBE(Tq_PhysicsMaterial, Component,
         ACTIONS(SetPhysicsMaterialFriction, SetPhysicsMaterialBounce, ResetPhysicsMaterial));

/// Logs what its object bumps into, for whoever is tuning a scene.
class GravityCollisionDetection : public Component, public ContactListener {
 public:
  void OnContact(const Contact& contact) override {
    if (contact.phase == Contact::Phase::Begin && !contact.isTrigger) LogInfo("{}", contact.other->Name());
  }
};

DESCRIBE(GravityCollisionDetection, Component);

}  // namespace game
