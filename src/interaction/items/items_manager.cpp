#include "interaction/items/items_manager.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "interaction/clips.h"
#include "interaction/hand/hand_control.h"
#include "interaction/hidden_objects/hidden_object.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/tq_usable.h"

namespace game {
namespace {

Routine Play(Ref<Object> obj, bool destroy, std::function<void(bool)> over) {
  const Ref<Scene> home = obj ? obj->GetScene() : nullptr;
  co_await PlayClipOf(obj);
  if (over) {
    // The clip's events at its very end come in this frame too; what waits on the clip hears of it after them. A
    // target that left with its scene before then has not played out; one that its own clip took away has.
    co_await NextFrame();
    over(obj || home);
  }
  if (destroy && obj) DestroyNow(obj);
}

/// Afterwards the target is gone, or takes no more taps.
Routine Exhaust(Ref<Object> target, bool destroy) {
  if (!TqUsable::Use(target) && HasClip(target)) {
    LogInfo("TQ playing anim on {}", target->Name());
    co_await PlayClipOf(target);
  }
  destroy ? Destroy(target) : SetColliderEnabled(target, false);
}

Routine Use(Ref<Object> target, Ref<Object> slot, bool destroy, bool final, std::optional<std::string> parameter) {
  if (!parameter) {
    co_await Exhaust(target, destroy);
  } else if (target && !RaiseAnimatorParameter(target, *parameter)) {
    LogInfo("Objekat: {}, nema animator.", target->Name());
  }

  HandControl::LetGo();
  ItemsManager::holdingItem = nullptr;
  final&& slot ? DestroyNow(slot) : LogInfo("TQ: Changable object is null");
}

}  // namespace

DESCRIBE(ItemsManager, Component, ACTIONS(AddItemsInInventory));

void ItemsManager::OnUpdate() {
  if (!Input::WentDown()) return;
  const std::shared_ptr<Item> held = RunTimeItemOn(*holdingItem);
  if (held && held->CheckTarget()) held->TargetFound(nullptr);
}

void ItemsManager::AddItemsInInventory() {
  for (const Ref<Object>& object : HiddenObject::AllUnderItems())
    DefinitionOn(object)->AddItemInInventoryHO(false, false);
}

void ItemsManager::MoveAndPlay(Ref<Object> obj, Ref<Object> target, bool play) {
  if (!obj || !target || !play) return;
  obj->SetPosition(target->Position());
  PlayAndDestory(target, false);
}

void ItemsManager::PlayAndDestory(Ref<Object> obj, bool destroy, std::function<void(bool)> over) {
  StartRoutine(Play(obj, destroy, std::move(over)));
}

void ItemsManager::PlayAndDestory(Ref<Object> obj, Ref<Object> slot, bool destroy, bool final,
                                  std::optional<std::string> animator) {
  StartRoutine(Use(obj, slot, destroy, final, std::move(animator)));
}

}  // namespace game
