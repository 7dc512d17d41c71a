/*
 * Matches the tapped object by name against the allowed targets and, on a match, has ItemsManager
 * play it. CheckTarget must succeed before TargetFound, which ignores its own argument and works
 * on the currentTarget that CheckTarget stored.
 */
#include "interaction/items/reusable_item.h"

#include "interaction/effects/item_effects.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/items/items_manager.h"

namespace game {

const Item::Target* ReusableItem::AllowedTarget(const Ref<Object>& object) const {
  if (!object) return nullptr;
  const auto allowed = std::ranges::find(allowedTargetsNames, object->Name(), &Target::targetName);
  return allowed == allowedTargetsNames.end() ? nullptr : &*allowed;
}

bool ReusableItem::CheckTarget() {
  const Ref<Object> tried = TakeTriedObject();
  // A miss leaves currentTarget on the last object that matched.
  if (!AllowedTarget(tried)) return false;
  currentTarget = tried;
  return true;
}

void ReusableItem::TargetFound(Ref<Object>) {
  // A use empties the hand when its target has played; a pick has nothing to wait for.
  const bool isUsed = currentTarget && UseOnCurrentTarget();
  if (*ItemsManager::holdingItem) {
    LogInfo("TQ: Reset hand");
    ItemEffects::Instance()->ResetSelectedScene();
  }
  // Last, because the target asks the held slot what was used on it.
  if (*ItemsManager::holdingItem || !isUsed) HandControl::LetGo();
  ItemSlotBehaviour::holdingItem = nullptr;
}

bool ReusableItem::UseOnCurrentTarget() const {
  LogInfo("TQ: Reusable target Found {}", currentTarget->Name());
  // With a final target, only a use on that name costs the slot. Otherwise DestroyAfterUsing
  // decides for every use.
  const bool isFinal = hasFinalTarget ? currentTarget->Name() == finalTarget.targetName : DestroyAfterUsing;
  const auto use = [&](bool destroy, std::optional<std::string> parameter) {
    // An item without a slot passes its scene object, so a final use destroys that instead.
    ItemsManager::Instance()->PlayAndDestory(currentTarget, slot ? slot : itemObject, destroy, isFinal,
                                             std::move(parameter));
  };

  // A target's own animation name outranks whenFound, even when that is pick.
  if (const Target* allowed = AllowedTarget(currentTarget); allowed && !allowed->animationName.empty()) {
    use(false, allowed->animationName);
  } else if (whenFound == WhenFound::activateAnimatorParametar) {
    use(false, parametarToActivate);
  } else if (whenFound != WhenFound::pick) {
    // Passing false keeps the target, but with its collider off.
    use(whenFound == WhenFound::playAndDestroy, std::nullopt);
  } else {
    return false;
  }
  return true;
}

}  // namespace game
