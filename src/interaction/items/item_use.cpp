// An item's way from its slot to its target.
#include "core/edition/desktop_front_end.h"
#include "engine/physics/queries.h"
#include "interaction/clips.h"
#include "interaction/effects/item_effects.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/inventory/toolbar_control.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/item_visibility.h"
#include "interaction/items/items_list.h"
#include "interaction/items/items_manager.h"
#include "interaction/items/tq_usable.h"
#include "minigames/framework/minigame.h"

namespace game {
namespace {

// Null covers both a slot without a TqSlot and one without a picture; callers take it as a reason
// to do nothing.
std::shared_ptr<Sprite> PictureIn(const Ref<Object>& slot) {
  const auto look = ComponentOf<TqSlot>(slot);
  std::shared_ptr<Sprite> picture = look ? look->GetSlotImage() : nullptr;
  if (!picture) LogWarning("TQ: Slot image is null");
  return picture;
}

// Calls OnClick directly, so the hand and tutorial checks of AddItemAction do not apply. A
// run-time item can only come from an ItemBehaviour, which is why that component is used
// unchecked.
void PickInTurn(const Ref<Object>& target) {
  const std::shared_ptr<Item> item = RunTimeItemOn(target);
  if (!item) return;
  // No tap starts its pick-up events, so it has none to wait for.
  target->Get<ItemBehaviour>()->finishedEvents = true;
  item->OnClick();
}

}  // namespace

void Item::OnClickInventory() {
  if (!slot || itemType == ItemType::hiddenObject) return;
  const std::shared_ptr<Sprite> picture = PictureIn(slot);
  if (!picture) return;
  if (const auto hand = HandControl::Instance()) hand->SetHandHoldingImage(picture);
  ItemEffects::SelectedInventoryItemEffect();
}

void Item::OnRightClickInventory() {
  if (PictureIn(slot)) HandControl::LetGo();
}

// Clears the caption even when nothing lies under the pointer; the result is then null.
Ref<Object> Item::TakeTriedObject() {
  ToolbarControl::SetItemSelection(false, "", Vec3(0));
  return ObjectOf(ColliderAt(HandControl::MousePosition()));
}

bool Item::CheckTarget() {
  // A scene without anything to tell what is in sight, such as a view played by itself, holds no target.
  const bool inReach = usingType == UsingType::placeable || ItemVisibility::InReach(targetItemName);
  // A placeable item skips the test of sight, but its target still has to exist. On this way out
  // the caption is left as it was.
  if (!inReach || !ItemsManager::FindItem(targetItemName)) {
    LogInfo("Item nije validan, zaklonjen ili nije dodeljen kao target");
    return false;
  }
  const Ref<Object> tried = TakeTriedObject();
  // The collider's own object must bear the name: for the target "Door", a hit on a child called
  // "Handle" does not count.
  return tried && tried->Name() == targetItemName;
}

void Item::Unlock() {
  if (usingType == UsingType::reusable) return;
  const Ref<Object> found = ItemsManager::FindItem(targetItemName);
  if (!found) return LogInfo("Target item object is null");
  // LockItem takes the ItemBehaviour off its object, so a target locked that way comes through
  // here: its clip plays and the object stays.
  if (!found->Get<ItemBehaviour>()) return ItemsManager::Instance()->PlayAndDestory(found, false);
  LogInfo("unlock");
  if (const auto list = ItemsList::Instance()) list->UnlockItem(targetItemName);
}

void Item::TargetFound(Ref<Object> found) {
  if (!found) found = ItemsManager::FindItem(targetItemName);
  if (!found) return;
  // Copied first, because ActOn may destroy the target before the diary is told its name.
  const std::string targetName = found->Name();
  ActOn(found);

  // The held item is kept in two places besides the hand, and all three are cleared together. The
  // minigame and the diary are told right away, even while the target's clip still plays.
  HandControl::LetGo();
  ItemsManager::holdingItem = nullptr;
  ItemSlotBehaviour::holdingItem = nullptr;
  if (const auto minigame = Minigame::CurrentMinigame()) minigame->TargetFound(Shared());
  if (const auto diary = Diary::Current()) diary->OnUsedItem(targetName);
}

// Each use ends in one TargetReacted. With a clip the callback makes that call later, so that
// branch returns; every other branch must reach the call at the end.
void Item::ActOn(const Ref<Object>& found) {
  switch (whenFound) {
    case WhenFound::playAnimation:
    case WhenFound::playAndDestroy:
      if (HasClip(found)) {
        // The item may have lost its slot meanwhile; it lasts until it hears of the end.
        ItemsManager::Instance()->PlayAndDestory(found, whenFound == WhenFound::playAndDestroy,
                                                 [item = Shared()](bool whole) { item->TargetReacted(whole); });
        return;
      }
      ItemsManager::Instance()->PlayAndDestory(found, whenFound == WhenFound::playAndDestroy);
      break;
    case WhenFound::activateAnimatorParametar:
      if (!RaiseAnimatorParameter(found, parametarToActivate)) LogInfo("Objekat: {} nema animator.", found->Name());
      break;
    case WhenFound::triggerEvent:
      if (!TqUsable::Use(found)) LogInfo("TQ: Objekat: {} nema tq usable.", found->Name());
      break;
    case WhenFound::pick:
      PickInTurn(found);
      break;
  }
  // Also reached when the target had no animator or nothing to use, so the use counts as whole
  // then too.
  TargetReacted(true);
}

}  // namespace game
