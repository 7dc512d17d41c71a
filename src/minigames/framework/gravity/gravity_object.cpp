/*
 * Lets the player drag a floating body and notes whether it touches one of its places. Pointer
 * down makes the body almost weightless, the fixed steps pull it after the pointer, and LetGo
 * gives its gravity back. Contacts set canMove and correctlyPlaced, and a placement asks the
 * GravitySystem whether the puzzle is complete.
 */
#include "minigames/framework/gravity/gravity_object.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "minigames/framework/gravity/gravity_system.h"

namespace game {
namespace {

/// Almost weightless, but still floating.
constexpr float kHeldGravity = -0.001f;
// Within this distance the goal is the pointer itself, as a Lerp by a small share would only creep
// closer.
constexpr float kSnapDistance = 0.1f;

bool IsOnScreen(Vec2 point) {
  return point.x > 0 && point.y > 0 && point.x < Screen::Size().x - 1 && point.y < Screen::Size().y - 1;
}

}  // namespace

DESCRIBE_RECORD(TqPhysicsTriggerEvents, FIELDS(triggerOnce, eventDelay, triggerEvent));
DESCRIBE(GravityObject, Component, FIELDS(releaseMovementOnTouch, useSettingsFromGravitySystem, freezeY, smooth),
         PROPERTIES(CanDrag));

void GravityObject::OnCreate() {
  rb = Get<RigidBody>();
  if (rb) originalGravityScale = rb->gravityScale;
}

// During a drag this replaces the held gravity at once; if the new value isn't negative, the fixed
// steps stop moving the body.
void GravityObject::SetGravity(float gravityScale) {
  originalGravityScale = gravityScale;
  if (rb) rb->gravityScale = gravityScale;
}

void GravityObject::OnPointerDown() {
  if (!canDrag || !IsFloating()) return;
  LogInfo("Pozvao klik, setuje original rb je= {}", rb->gravityScale);
  followMouseCursor = true;
  // The held value must stay negative: at 0 IsFloating would fail, and with it both the drag and
  // the restore in LetGo.
  originalGravityScale = std::exchange(rb->gravityScale, kHeldGravity);
}

void GravityObject::OnFixedUpdate() {
  if (!canDrag || !canBeMoved || !followMouseCursor || !IsFloating() || !Input::IsHeld()) return;
  if (!IsOnScreen(Input::MousePosition())) return LetGo();

  const Vec2 mouse = Camera::Main()->ScreenToWorld(Input::MousePosition());
  const Vec2 here = Owner().Position();
  // With smooth at 0.0625, a pointer 8 units away moves the goal by half a unit in this step.
  const Vec2 goal = Near(here, mouse, kSnapDistance) ? mouse : Lerp(here, mouse, smooth);
  maxPosY = std::max(maxPosY, here.y);
  if (dragWhileFlying || canMove) rb->MoveTo({goal.x, freezeY ? maxPosY : goal.y});
}

void GravityObject::OnPointerUp() {
  LetGo();
  if (IsFloating()) LogInfo("Pozvao klik, rb je= {}", rb->gravityScale);
}

void GravityObject::LetGo() {
  followMouseCursor = false;
  // A body switched to falling during the drag already has its new gravity, so it is left alone.
  if (IsFloating()) rb->gravityScale = originalGravityScale;
}

void GravityObject::OnContact(const Contact& contact) {
  if (contact.isTrigger || !contact.other) return;
  if (contact.phase == Contact::Phase::Begin) return Touch(contact.other);
  if (contact.phase != Contact::Phase::End) return;
  if (contact.other->Owner().Layer() == GravitySystem::kCeilingLayer && rb && rb->gravityScale > 0) canMove = false;
  if (Contains(triggerObjects, ObjectOf(contact.other))) correctlyPlaced = false;
}

void GravityObject::Touch(const Ref<Collider>& other) {
  if (Contains(releaseMovementOnTouch, other)) followMouseCursor = false;
  canMove = true;
  // Each listing of the place counts as a placement of its own.
  for (const Ref<Object>& place : std::vector(triggerObjects)) {
    if (place != ObjectOf(other)) continue;
    // Set before the check, which reads it. If the place is listed twice, the repeatable events
    // start twice, but triggerOnce entries are gone after the first round.
    correctlyPlaced = true;
    GravitySystem::Instance()->WinMinigameCheck();
    RunAndSpend(*this, triggerEvents);
  }
}

}  // namespace game
