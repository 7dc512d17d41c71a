/*
 * Enables or disables an object's sprite renderer and one collider together, while the object
 * itself stays active.
 */
#include "interaction/showing.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void ShowObject(const Ref<Object>& object, bool on) {
  if (!object) return;
  if (const auto renderer = object->Get<SpriteRenderer>()) renderer->SetEnabled(on);
  // When both colliders exist, the polygon one keeps its state.
  Ref<Collider> collider = object->Get<BoxCollider>();
  if (!collider) collider = object->Get<PolygonCollider>();
  if (collider) collider->SetEnabled(on);
}

}  // namespace game
