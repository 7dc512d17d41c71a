/*
 * Turns taps on a bar slot into taking up an item and trying it on something. A press reaches
 * OnClickTrigger, which records the slot in the shared holdingItem and starts CatchClick; that
 * waits for the next press and ends in TargetFound or PutBack. Separately, once an item has been
 * assigned, a start-up routine replaces it with its categorized form and sets the plus and minus
 * signs.
 */
#include "interaction/inventory/item_slot_behaviour.h"

#include "engine/input/event_trigger.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "interaction/effects/item_effects.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/toolbar_control.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/composite_item.h"
#include "minigames/framework/minigame_ui.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {
namespace {

/// The hand, while the inventory bar is in view.
Ref<HandControl> HandOverBar() {
  const Ref<Object> bar = InventoryBar();
  return bar && bar->IsActiveInHierarchy() ? HandControl::Instance() : nullptr;
}

/// The slot of the minigame's bar whose item is in the hand; none when the hand holds a thing of the scene.
Ref<TqSlot> HeldSlotInBar() {
  const auto display = MinigameUI::Instance();
  if (!*ItemSlotBehaviour::holdingItem) return nullptr;
  for (const auto& slot : FilledSlotsOf(display ? display->InventoryContent : nullptr)) {
    if (slot->item->itemObject == *ItemSlotBehaviour::holdingItem) return slot->slotUi;
  }
  return nullptr;
}

std::string Capitalised(const std::string& word) {
  return word.empty() ? word : Uppercase(word.substr(0, 1)) + word.substr(1);
}

}  // namespace

DESCRIBE(ItemSlotBehaviour, Component, FIELDS(item), ACTIONS(OnClickTrigger, SetSign));

void ItemSlotBehaviour::OnCreate() {
  slotUi = Get<TqSlot>();
  AddPointerEntry(&Owner(), PointerEvent::Down, this, [this] { OnClickTrigger(); });
}

// The signs come after the replacement because SetSign casts the item to CompositeItem, so it
// needs the categorized object.
Routine ItemSlotBehaviour::WaitCategorizedItem() {
  while (!item) co_await NextFrame();
  item = item->GetCategorizedItem(&Owner());
  co_await ShowSignsOnLanding();
}

// Signs wait until the slot's picture is enabled. A composite sets its own sign; another item puts
// a plus on each filled slot whose unlocksMe is its name.
Routine ItemSlotBehaviour::ShowSignsOnLanding() {
  const bool isComposite = item->usingType == Item::UsingType::composite;
  const Ref<Image> picture = slotUi->GetImage();
  if (!picture) {
    if (isComposite) LogInfo("TQ: Image is not found on slot");
    co_return;
  }
  while (!picture->Enabled()) co_await NextFrame();

  if (isComposite) co_return SetSign();
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    if (!slot->item->unlocksMe.empty() && slot->item->unlocksMe == item->Name()) slot->slotUi->SetPlus();
  }
}

void ItemSlotBehaviour::SetSign() {
  const auto composite = std::dynamic_pointer_cast<CompositeItem>(item);
  composite && composite->Sign() ? slotUi->SetPlus() : slotUi->SetMinus();
}

void ItemSlotBehaviour::OnClickTrigger() {
  // A tap on the slot already in the hand is left to the CatchClick that is waiting for it.
  if (isLocked || !item || *holdingItem == Ref<Object>(&Owner())) return;
  if (const auto audio = AudioManagerMobile::Instance()) audio->PlayInventorySelectSound();

  DeselectAllSlots();
  if (!HandControl::IsHolding()) {
    ToolbarControl::SetItemSelection(true, item->text, Owner().Position());
  } else if (const auto previous = HeldSlotInBar()) {
    // Without the mobile interface nothing else takes its frame away.
    previous->Deselect();
    previous->EnableSlotImage();
    HandControl::LetGo();
  }
  // Must be set before CatchClick starts, as that routine gives up when holdingItem is no longer
  // its own slot.
  holdingItem = &Owner();
  item->OnClickInventory();
  StartRoutine(CatchClick());
}

Routine ItemSlotBehaviour::CatchClick() {
  co_await Until([] { return Input::WentDown(); });
  // A tap on another slot has been handled by now, and has moved the selection there.
  if (*holdingItem != Ref<Object>(&Owner())) co_return;

  if (item->CheckTarget()) {
    LogInfo("Target Found");
    ItemEffects::ResetSelectedInventory();
    StartRoutine(TargetFound(item));
  } else {
    LogInfo("Target Not Found");
    PutBack();
  }
  // A slot that no longer hangs in a bar has no parent to clear it away, so it goes here.
  if (!Owner().Parent()) Destroy(&Owner());
}

// The pointer is held by value, so the item survives the wait for the frame's end even if the slot
// drops it.
Routine ItemSlotBehaviour::TargetFound(std::shared_ptr<Item> hold) {
  hold->Unlock();
  co_await EndOfFrame();
  hold->TargetFound(nullptr);
}

void ItemSlotBehaviour::PutBack() {
  ToolbarControl::SetItemSelection(false, item->text, Owner().Position());
  Owner().SetLocalScale(Vec3(1));
  ItemEffects::ResetSelectedInventory();
  // Cleared before OnRightClickInventory, so that call already finds no slot held.
  holdingItem = nullptr;
  item->OnRightClickInventory();
}

// Only the last two words count: "very_rusty_old_key" splits into four and reads "Old Key".
std::string ItemSlotBehaviour::HoverLabel(const std::string& itemName) {
  const std::vector<std::string> words = Split(itemName, '_');
  if (words.size() == 1) return itemName;
  const std::string last = Capitalised(words.back());
  return words.size() < 3 ? last : Capitalised(words[words.size() - 2]) + " " + last;
}

void ItemSlotBehaviour::OnPointerEnter() {
  if (const auto hand = HandOverBar(); hand && item) hand->ShowHoverBox(HoverLabel(item->Name()));
}

// The item is not tested here, so the box also goes when the slot was emptied under the pointer.
void ItemSlotBehaviour::OnPointerExit() {
  if (const auto hand = HandOverBar()) hand->HideHoverBox();
}

}  // namespace game
