/*
 * Records the enabled state of each collider at the start and works from these records afterwards.
 * An exception stays in the main list too, so blocking switches it off and then restores it from
 * its own list.
 */
#include "minigames/framework/block_all_input_controller.h"

#include "engine/physics/collider.h"

namespace game {

DESCRIBE(BlockAllInputController, Component, FIELDS(dontDisable),
         ACTIONS(CollidersState, AddException, RemoveException));

void BlockAllInputController::ColliderState::Restore() const {
  if (collider) collider->SetEnabled(enabled);
}

void BlockAllInputController::OnStart() {
  for (const Ref<Collider>& collider : FindAll<Collider>()) collidersState.push_back({collider, collider->Enabled()});
  for (const Ref<Collider>& collider : dontDisable) {
    if (collider) exceptionCollidersState.push_back({collider, collider->Enabled()});
  }
}

// The exceptions must come last, or the loop would leave them off. When `active` is true, a
// collider that was off at the start stays off.
void BlockAllInputController::CollidersState(bool active) {
  state = active;
  for (const ColliderState& recorded : collidersState)
    ColliderState{recorded.collider, active && recorded.enabled}.Restore();
  if (!active) std::ranges::for_each(exceptionCollidersState, &ColliderState::Restore);
}

// Only a collider recorded at the start can become an exception, and a second request for it does
// nothing. It takes effect at once, even during a block.
void BlockAllInputController::AddException(Ref<Collider> collider) {
  if (std::ranges::count(exceptionCollidersState, collider, &ColliderState::collider) > 0) return;
  const auto recorded = std::ranges::find(collidersState, collider, &ColliderState::collider);
  if (recorded != collidersState.end()) exceptionCollidersState.emplace_back(*recorded).Restore();
}

void BlockAllInputController::RemoveException(Ref<Collider> collider) {
  const auto exception = std::ranges::find(exceptionCollidersState, collider, &ColliderState::collider);
  if (exception == exceptionCollidersState.end()) return;
  exceptionCollidersState.erase(exception);
  ColliderState{collider, state}.Restore();
}

}  // namespace game
