/*
 * Keeps the roster of enabled bodies and steps them together. The simulation is made when the
 * first body appears and is shared by all of them; bodies enter and leave the roster as they are
 * switched on and off.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

PerRun<Roster<RigidBody>> bodies;
PerRun<std::unique_ptr<Simulation>> simulation;

}  // namespace

DESCRIBE_ENUM(RigidBody::BodyType, Dynamic, Kinematic, Static);
DESCRIBE(RigidBody, Component,
         FIELDS(bodyType, simulated, mass, gravityScale, linearDrag, angularDrag, freezeX, freezeY, freezeRotation,
                material, velocity, angularVelocity),
         ACTIONS(AddImpulse, SetBodyType, SetSimulated, SetGravityScale));

void RigidBody::StepAll() {
  const bool anyBodies = !bodies->IsEmpty();
  if (anyBodies && !*simulation) simulation = std::make_unique<Simulation>();
  // The step after the last body has gone still ends its contacts.
  if (*simulation) simulation->Step(*bodies);
  // This must follow the step, which still needs the remembered contacts to end them.
  if (!anyBodies) simulation = nullptr;
}

void RigidBody::OnEnable() { bodies->Add(this, &bodyPlace); }
void RigidBody::OnDisable() { bodies->Remove(this, bodyPlace); }

}  // namespace engine
