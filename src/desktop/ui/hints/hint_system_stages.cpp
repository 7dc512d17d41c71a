// What a press of the hint button points at: the first stage that finds something ends the search.
#include "core/map/scene_controller.h"
#include "desktop/ui/hints/hint_system.h"
#include "engine/widgets/control.h"
#include "interaction/items/item_visibility.h"
#include "interaction/items/items_manager.h"
#include "interaction/zones/zone_trigger_control.h"

namespace game {
namespace {

/// The scene whose view can be lowered has rules of its own.
bool IsWindowScene(const std::string& scene) { return ContainsText(scene, "01_window"); }
bool Lowered() { return *SceneController::bottom; }

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return ContainsText(text, part); });
}

/// The first of the objects with that tag that `qualifies`, or none.
Ref<Object> FirstTagged(std::string_view tag, const std::function<bool(const Object&)>& qualifies) {
  for (const Ref<Object>& object : FindAllWithTag(tag)) {
    if (object && qualifies(*object)) return object;
  }
  return nullptr;
}

}  // namespace

// ConnectedItemsHint gives no answer, so the stages after it run even when it has sent a trail.
void HintSystem::Search(const std::string& scene) {
  if (ItemsHint(scene)) return;
  ConnectedItemsHint();
  if (SlotHint(scene) || ZoneHint(scene) || ExitHint(scene)) return;
  OtherHint(scene);
}

// Register order is the priority: the first entry that passes wins. Outside the window scene an
// entry must belong to the scene, be unlocked and be in reach. In the window scene the entry's own
// scene isn't compared, and ItemsWindowHint decides.
bool HintSystem::ItemsHint(const std::string& scene) {
  for (const ItemStruct& entry : *items) {
    const Ref<Object> target = ItemsManager::FindItem(entry.target);
    if (!entry.item) continue;
    if (IsWindowScene(scene)) {
      if (ItemsWindowHint(entry, target)) return true;
      continue;
    }
    if (entry.scene == scene && !entry.locked && ItemVisibility::InReach(entry.name)) {
      ShowParticle(entry.x, entry.y, entry.name, false);
      if (target) ShowParticleAt(target, true);
      return true;
    }
  }
  return false;
}

// An unlocked entry in reach is settled by the first test alone: in the lowered view its name must
// hold "book", "key" or "handle", in the raised view it must not hold "oil". So an unlocked
// "oil_can" gives false in the raised view, whatever its target. The later tests thus serve locked
// entries, which need their target in reach as well. A locked handle is shown only in the lowered
// view.
bool HintSystem::ItemsWindowHint(const ItemStruct& entry, const Ref<Object>& target) {
  const bool isHandle = ContainsText(entry.name, "handle");
  if (!entry.locked && ItemVisibility::InReach(entry.name)) {
    if (Lowered() ? !ContainsAny(entry.name, {"book", "key", "handle"}) : !ContainsText(entry.name, "oil"))
      return false;
    ShowParticle(entry.x, entry.y, entry.name, false);
    return true;
  }
  if (target && ItemVisibility::InReach(entry.name) && ItemVisibility::InReach(target->Name()) && !isHandle) {
    ShowParticle(entry.x, entry.y, entry.name, false);
    ShowParticleAt(target, true);
    return true;
  }
  if (Lowered() && target && ItemVisibility::InReach(target->Name()) && isHandle &&
      ItemVisibility::InReach(entry.name)) {
    ShowParticle(entry.x, entry.y, entry.name, false);
    return true;
  }
  return false;
}

void HintSystem::ConnectedItemsHint() {
  for (const SlotStruct& slot : *slots) {
    if (!slot.target.empty()) CheckConnection(slot);
  }
}

// A held item whose target lies in the scene behind a zone points at that zone.
void HintSystem::CheckConnection(const SlotStruct& slot) {
  // Say a slot's target is "door" and an item entry "door" belongs to the scene "hall": the first
  // zone leading to "hall" gets the trail. The return leaves both loops, so a slot sends at most
  // one.
  for (const ZoneStruct& zone : *zones) {
    for (const ItemStruct& item : *items) {
      if (item.scene == zone.sceneToGo && item.name == slot.target)
        return ShowParticle(zone.x, zone.y, zone.name, false);
    }
  }
}

bool HintSystem::SlotHint(const std::string& scene) {
  for (const SlotStruct& slot : *slots) {
    const Ref<Object> target = ItemsManager::FindItem(slot.target);
    const bool targetShown = target && ItemVisibility::InReach(target->Name());
    if (IsWindowScene(scene)) {
      // A held item that no slot shows is passed over here too, rather than aimed at far off the screen.
      if (targetShown && (Lowered() || GetCoor(slot.name, true) != kNoSlot)) return SlotWindowHint(slot, target);
    } else if (targetShown && GetCoor(slot.name, true) != kNoSlot) {
      ShowParticle(GetCoor(slot.name, true), GetCoor(slot.name, false), slot.name, false);
      ShowParticleAt(target, true);
      return true;
    }
  }
  return false;
}

// In the lowered view the slots give way to the zones.
bool HintSystem::SlotWindowHint(const SlotStruct& slot, const Ref<Object>& target) {
  if (Lowered()) return false;
  ShowParticle(GetCoor(slot.name, true), GetCoor(slot.name, false), slot.name, false);
  ShowParticleAt(target, true);
  return true;
}

// By now ItemsHint has failed, so an item still available is one that it could not show. Such an
// item keeps visited zones in play; without one, only unvisited zones qualify.
bool HintSystem::ZoneHint(const std::string& scene) {
  const auto found = std::ranges::find_if(*zones, [&](const ZoneStruct& zone) {
    return zone.active && ItemVisibility::InReach(zone.name) && zone.scene == scene &&
           (!zone.visited || ItemsAvailable(scene));
  });
  if (found == zones->end()) return false;
  // A copy, so the trail keeps its name and place even if the calls below change the register.
  const ZoneStruct zone = *found;
  if (const Ref<Object> triggers = FindWithTag("Triggers"); triggers && triggers->IsActiveInHierarchy()) {
    for (const Ref<Object>& child : triggers->Children()) {
      const auto trigger = child->Get<ZoneTriggerControl>();
      if (child->Name() != zone.name || !trigger) continue;
      trigger->ActivateHintImage();
      // Pointing the way costs no refill.
      if (trigger->zoneType == ZoneType::direction) {
        // Both lines are needed: the first makes ResetAnimation skip the refill, and as Recharge
        // then doesn't run, the button that OnClick disabled has to be enabled here.
        reset = false;
        SetButtonInteractable(true);
      }
    }
  }
  ShowParticle(zone.x, zone.y, zone.name, false);
  return true;
}

// An exit is offered only once the scene has no available item. In the window scene its name must
// also fit the view: "down" when lowered, "up" otherwise.
bool HintSystem::ExitHint(const std::string& scene) {
  if (ItemsAvailable(scene)) return false;
  const Ref<Object> exit = FirstTagged("Exit", [&](const Object& candidate) {
    return !IsWindowScene(scene) || ContainsText(candidate.Name(), Lowered() ? "down" : "up");
  });
  if (exit) ShowParticleAt(exit, false);
  return exit != nullptr;
}

// In the raised window view a dummy named "up_Trigger" qualifies only while an item is available,
// but a plain "up" does either way. Lowered, the name must hold "down"; in other scenes the first
// dummy found will do.
bool HintSystem::OtherHint(const std::string& scene) {
  const Ref<Object> dummy = FirstTagged("Dummy", [&](const Object& candidate) {
    const std::string& name = candidate.Name();
    if (!IsWindowScene(scene)) return true;
    if (Lowered()) return ContainsText(name, "down");
    return ContainsText(name, "up") && (ItemsAvailable(scene) || !ContainsText(name, "Trigger"));
  });
  if (dummy) ShowParticleAt(dummy, false);
  return dummy != nullptr;
}

}  // namespace game
