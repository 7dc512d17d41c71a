/*
 * Decides whether an object is within the player's reach by asking its renderer whether it is seen
 * and by casting rays from it towards the viewer. Names are turned into objects first, and a
 * missing object or renderer means no. The tester of the scene that becomes active claims the
 * shared instance, so InReach asks the one that belongs to the scene in play.
 */
#include "interaction/items/item_visibility.h"

#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "interaction/items/items_manager.h"

namespace game {
namespace {

constexpr Vec3 kTowardsViewer{0, 0, -1};

bool OnScene(const Ref<SpriteRenderer>& renderer) {
  if (!renderer) {
    LogInfo("Not having sprite rendeerer");
    return false;
  }
  const bool seen = renderer->IsSeen();
  LogInfo("Visible on scene  {} : {}", renderer->Name(), seen ? "Visible" : "Not visible");
  return seen;
}

// Casts nine rays in a 3 by 3 grid: an offset of 0.5 gives x and y of -0.5, 0 and 0.5. One hit is
// enough to fail. Unlike Visible, it passes no layer mask.
bool FullVisibility(const Object& object, float offset) {
  for (const float x : {-offset, 0.f, offset}) {
    for (const float y : {-offset, 0.f, offset}) {
      if (CastRay({object.Position() + Vec3(x, y, 0), kTowardsViewer})) return false;
    }
  }
  return true;
}

}  // namespace

DESCRIBE(ItemVisibility, Component);

void ItemVisibility::OnEnable() {
  Scenes::ActiveChanged().Connect(this, [this](const std::string&, const std::string&) {
    if (Owner().GetScene().Get() == &Scene::Active()) ClaimInstance(SecondCopy::Replace);
  });
}

void ItemVisibility::OnDisable() { Scenes::ActiveChanged().Disconnect(this); }

bool ItemVisibility::CheckIfItemIsOnSceneAndHidden(const std::string& itemName) {
  const Ref<Object> object = ItemsManager::FindItem(itemName);
  if (!object) LogInfo("Objekat je null");
  return object && Visible(object, object->Get<SpriteRenderer>());
}

bool ItemVisibility::Visible(Ref<Object> object, Ref<SpriteRenderer> renderer) {
  const std::string& name = object->Name();
  if (!OnScene(renderer)) {
    LogInfo("Raycasting  {0}:Object {0} is not on scene ", name);
    return false;
  }
  // The mask takes in all layers but SlotPrefab, so a slot drawn over the object does not count as
  // cover.
  const ColliderHit hit = CastRay({object->Position(), kTowardsViewer}, ~LayerMask::Only(LayerNamed("SlotPrefab")));
  hit ? LogInfo("Raycasting  {0}:Ray of {0} is hitting {1}", name, hit.collider->Name())
      : LogInfo("Raycasting  {}: not hitting anything", name);
  return !hit;
}

bool ItemVisibility::CheckCoinVisibility(const std::string& coinName, float offset) {
  const Ref<Object> coin = Owner().FindChild(coinName);
  return coin && VisibleCoin(coin, coin->Get<SpriteRenderer>(), offset);
}

bool ItemVisibility::VisibleCoin(Ref<Object> coin, Ref<SpriteRenderer> renderer, float offset) {
  return FullVisibility(*coin, offset) && OnScene(renderer);
}

}  // namespace game
