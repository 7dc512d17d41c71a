// An item's way from the scene into either bar.
#include "core/edition/desktop_front_end.h"
#include "core/edition/either_edition.h"
#include "core/edition/trackers.h"
#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "interaction/effects/item_effects.h"
#include "interaction/hidden_objects/minigame_ho.h"
#include "interaction/hidden_objects/partials.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "minigames/framework/minigame_ui.h"

namespace game {
namespace {

constexpr std::string_view kHiddenObjectSlot = "inventory/Slot_PrefabHO";

// Scale and position are set after the parent, since they are measured relative to the bar.
void PlaceInBar(Object& slot, const Ref<Object>& bar) {
  slot.SetParent(bar, Keep::LocalPose);
  slot.SetLocalScale(Vec3(1));
  slot.SetLocalPosition(WithZ(slot.LocalPosition(), 0));
}

void ReportMissingText(const Item& item) { LogInfo("TQ: Text of hidden object item {} is null.", item.Name()); }

}  // namespace

// An item of another type does nothing here. One that stays out of the inventory leaves the scene
// without getting a slot.
void Item::OnClick() {
  if (itemType != ItemType::pickable) return;
  if (NotGoingInInventory) return ItemEffects::Instance()->RemoveItemFromScene(itemObject);
  AddItemInInventory(true, false);
}

void Item::OnRightClick(Ref<Object> item) { SetColliderEnabled(item, true); }
void Item::SetInteractable(bool interactable) { SetColliderEnabled(itemObject, interactable); }

void Item::AddItemInInventory(bool effect, bool disableSlotIcon) {
  const std::shared_ptr<Item> self = Shared();
  const Ref<Object> bar = InventoryBar();
  // A name has one slot at most: adding a second "Key" first removes the slot of the "Key" already
  // there. This runs before the new slot exists, so it cannot remove that one.
  for (const auto& other : FilledSlotsOf(bar)) {
    if (other->item->Name() == Name()) Destroy(&other->Owner());
  }

  if (const auto display = MinigameUI::Instance()) {
    slot = Instantiate(display->slotPrefab, bar);
  } else {
    LogInfo("FATAL ERROR: Can't spawn inv slot");
  }
  if (!slot) return;
  if (bar) PlaceInBar(*slot, bar);

  TqSlot& look = *slot->Get<TqSlot>();
  // Either the picture flies, and ItemEffects is handed the item and its slot, or the slot is
  // filled here at once. The second way also serves an object without a SpriteRenderer, whatever
  // `effect` says.
  if (const auto picture = ComponentOf<SpriteRenderer>(itemObject); effect && picture) {
    // Otherwise a sprite mask in the scene could cut the picture off on its way to the bar.
    picture->maskInteraction = MaskInteraction::None;
    SetInteractable(false);
    ItemEffects::Instance()->PickUpItemImmediately(self, slot);
  } else {
    // Asks the definition, because CopyAs leaves a run-time copy without pictures.
    if (Definition().slotImage) look.SetSlotImage(Definition().slotImage, false);
    slot->Get<ItemSlotBehaviour>()->item = self;
    if (disableSlotIcon) look.DisableSlotImage();
  }

  const auto partials = Partials::Instance();
  // The count goes by the definition, which all copies made from one asset share.
  if (partials && usingType == UsingType::partial && itemType == ItemType::hiddenObject)
    look.SetText(partials->Count(Definition().Shared()));
}

void Item::AddItemInInventoryHO(bool picked, bool /*loading*/) {
  const Ref<Object> bar = HiddenObjectBar();
  if (!bar) return;
  slot = Instantiate(FindTemplate(kHiddenObjectSlot), bar);
  PlaceInBar(*slot, bar);

  TqSlot& look = *slot->Get<TqSlot>();
  look.SetSlotImage(slotImage, false);
  slot->Get<ItemSlotBehaviour>()->item = Shared();
  // Only a picked item under the desktop HUD is shown as already found; any other gets its normal
  // look from HoSetup.
  if (!picked || !DesktopHud::Current()) return HoSetup();
  look.DisableSlotImage();
  if (typeOfBar == TypeOfBar::text) look.DisableText();
}

// Needs `slot` to be set, as it is used unchecked.
void Item::HoSetup() {
  TqSlot& look = *slot->Get<TqSlot>();
  if (typeOfBar == TypeOfBar::silhouettes) look.GetImage()->color = Color::kBlack;
  if (typeOfBar == TypeOfBar::counter) SetUpCounter();
  if (typeOfBar != TypeOfBar::text) return;

  // Leaves before the picture is turned off, so an entry without text is not left blank.
  if (text.empty()) return ReportMissingText(*this);
  look.DisableSlotImage();
  look.SetText(text);
}

/// All counted items share the bar's first entry.
void Item::SetUpCounter() {
  // The total is asked for once; `set` keeps later calls from replacing it. Without a running
  // search the item's own `count` stands.
  if (const auto search = MinigameHo::Current(); search && !set) count = search->HoItemsNumber();
  set = true;
  if (text.empty()) ReportMissingText(*this);

  // The new entry is already a child of the bar, so more than one child means that an earlier item
  // made the shared entry. This item then points at child 0 and its own entry goes at once, which
  // brings the bar back to one child before the next item counts.
  if (const Ref<Object> bar = HiddenObjectBar(); bar->ChildCount() > 1) {
    DestroyNow(std::exchange(slot, bar->Child(0)));
    return;
  }
  TqSlot& look = *slot->Get<TqSlot>();
  look.DisableSlotImage();
  // With the text "Shells" and a count of 7 this reads "Shells 0/7".
  look.SetText(fmt::format("{} 0/{}", text, count));
}

void Item::RemoveItemFromScene(const std::shared_ptr<Item>& item) {
  if (!item) return;
  // Recorded while the item's object still exists.
  RecordAsDestroyed(item);
  edition::DestroyAtEndOfFrame(item->itemObject);
}

void Item::RecordAsDestroyed(const std::shared_ptr<Item>& item) {
  if (const auto tracker = ItemTracker::Current())
    tracker->ChangeItemState(item, "", true, ItemTracker::Change::destroy);
}

}  // namespace game
