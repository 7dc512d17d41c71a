#include "desktop/ui/glimmer/glimmer_system.h"

#include "desktop/ui/glimmer/black_bar.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/hints/hint_system.h"
#include "engine/scene/scenes.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/item_visibility.h"
#include "interaction/items/items_manager.h"
#include "interaction/zones/zone_trigger_control.h"

namespace game {
namespace {

bool CanGlimmer(const HintSystem::ItemStruct& entry, const std::string& scene) {
  return entry.item && ItemsManager::FindItem(entry.target) && entry.scene == scene &&
         entry.item->item->itemType != Item::ItemType::hiddenObject && !entry.locked &&
         ItemVisibility::InReach(entry.name);
}

bool CanGlimmer(const HintSystem::ZoneStruct& entry, const std::string& scene) {
  return entry.active && ItemVisibility::InReach(entry.name) && entry.scene == scene &&
         (!entry.visited || HintSystem::ItemsAvailable(scene));
}

/// A zone of that name under the scene's triggers that has not glimmered yet.
Ref<ZoneTriggerControl> FreshZone(const std::string& name) {
  const Ref<Object> triggers = FindWithTag("Triggers");
  if (!triggers || !triggers->IsActiveInHierarchy()) return nullptr;
  for (const Ref<Object>& child : triggers->Children()) {
    const auto zone = child->Get<ZoneTriggerControl>();
    if (child->Name() == name && zone && !zone->visited) return zone;
  }
  return nullptr;
}

}  // namespace

DESCRIBE(GlimmerSystem, Component, FIELDS(duration));

void GlimmerSystem::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) StartRoutine(Begin());
}

Routine GlimmerSystem::Begin() {
  co_await While([] { return ContainsText(Scenes::ActiveName(), "menu"); });
  // A new player's first title has no level yet, and no pause to take from it: the glimmer waits for one, rather than
  // glimmering every frame.
  co_await While([] {
    const auto difficulty = DifficultySystem::Instance();
    return !difficulty || difficulty->glimmeringInterval <= 0;
  });
  // Taken once: a later change of difficulty does not reach this glimmer.
  interval = static_cast<float>(DifficultySystem::Instance()->glimmeringInterval);
  while (true) {
    co_await Seconds(*interval);
    GlimmerOnScene(Scenes::ActiveName());
  }
}

void GlimmerSystem::GlimmerOnScene(const std::string& scene) {
  if (!ItemsGlimmer(scene) && !ObjectsGlimmer()) ZonesGlimmer(scene);
}

bool GlimmerSystem::ItemsGlimmer(const std::string& scene) {
  for (const HintSystem::ItemStruct& entry : *HintSystem::items) {
    if (!CanGlimmer(entry, scene)) continue;
    ShowParticle(entry.x, entry.y);
    return true;
  }
  return false;
}

bool GlimmerSystem::ObjectsGlimmer() {
  const Ref<Object> objects = FindObject("Objects");
  if (!objects) return false;
  for (const Ref<Object>& child : objects->Children()) {
    const auto described = child->Get<BlackBar>();
    if (!child->IsActive() || !described || !described->glimmer || described->visited) continue;
    ShowParticle(child->Position().x, child->Position().y);
    described->visited = true;
    return true;
  }
  return false;
}

bool GlimmerSystem::ZonesGlimmer(const std::string& scene) {
  for (const HintSystem::ZoneStruct& entry : *HintSystem::zones) {
    if (!CanGlimmer(entry, scene)) continue;
    if (const auto zone = FreshZone(entry.name)) {
      ShowParticle(entry.x, entry.y);
      zone->visited = true;
      return true;
    }
  }
  return false;
}

void GlimmerSystem::ShowParticle(float x, float y) {
  const Ref<Object> sparkle = Owner().Child(1);
  sparkle->SetActive(true);
  sparkle->SetPosition({x, y, 0});
  StartRoutine(HideParticle());
}

Routine GlimmerSystem::HideParticle() {
  co_await Seconds(duration);
  // A glimmer that came meanwhile has moved the sparkle; this one still puts it away.
  const Ref<Object> sparkle = Owner().Child(1);
  sparkle->SetActive(false);
  sparkle->SetLocalPosition(Vec3(0));
}

}  // namespace game
