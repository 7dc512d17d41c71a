#include "desktop/progress/trackers/item_inventory.h"

#include "core/edition/desktop_front_end.h"
#include "desktop/progress/save_system.h"
#include "desktop/progress/trackers/saved_items.h"
#include "engine/widgets/image.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/inventory/tq_slot.h"
#include "minigames/framework/minigame_ui.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

std::shared_ptr<Item> ItemInSlot(const Ref<Object>& slot) {
  const auto behaviour = ComponentOf<ItemSlotBehaviour>(slot);
  return behaviour ? behaviour->item : nullptr;
}

bool ShowsPicture(const Object& slot) {
  const auto look = slot.Get<TqSlot>();
  return !look || !look->GetImage() || look->GetImage()->Enabled();
}

/// The bar whose slots are filled from the file: the desktop interface's, or the minigame interface's beside the
/// mobile one.
Ref<Object> FilledBar() {
  if (const auto desktop = DesktopHud::Current()) return desktop->Inventory;
  if (UIManagerMobile::Instance() && MinigameUI::Instance()) return MinigameUI::Instance()->InventoryContent;
  return nullptr;
}

/// Slots without a picture go to the end. One that moves up into the place just looked at waits for the next walk.
void MoveBlankSlotsLast(const Ref<Object>& bar) {
  for (int i = 0; bar && i < bar->ChildCount(); ++i) {
    const Ref<Object> slot = bar->Child(i);
    if (!ShowsPicture(*slot)) slot->SetSiblingIndex(bar->ChildCount() - 1);
  }
}

/// Every slot that holds its item shows its picture, but for the one whose item is in the hand. A thing given while the
/// bar was hidden, such as the prize of a search, comes without it.
void ShowPictures(const Ref<Object>& bar) {
  for (const Ref<Object>& slot : bar->Children()) {
    const auto look = slot->Get<TqSlot>();
    if (look && look->GetImage() && ItemInSlot(slot) && slot != *ItemSlotBehaviour::holdingItem)
      look->EnableSlotImage();
  }
}

records::ItemInventoryData RecordOf(const std::string& itemName) {
  return {.item = records::ItemInventoryInfo{.itemName = itemName}};
}

}  // namespace

DESCRIBE(ItemInventory, Component,
         ACTIONS(Load, LoadSceneProgress, LoadDefaultSceneProgress, CheckSceneInfo, SaveSceneProgress,
                 UpdateLoadedItems));

void ItemInventory::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  TakeRole();
  itemsInInventory->clear();
  itemInfo->clear();
  beingSpent->clear();
}

// A bar that is shown while its scene is being made is filled at its start, once every part of the interface exists.
void ItemInventory::OnEnable() {
  Scenes::SceneLoaded().Connect(this, &ItemInventory::LoadScene);
  if (started) Load();
}

void ItemInventory::OnStart() {
  started = true;
  Load();
}

void ItemInventory::OnDisable() {
  Scenes::SceneLoaded().Disconnect(this);
  if (!std::exchange(filled, false)) return;
  itemsInInventory = Owner().Children();
  SaveSceneProgress();
}

void ItemInventory::Load() {
  SaveSystem::DoesFileExists(SaveSystem::InventoryFile()) ? LoadSceneProgress() : LoadDefaultSceneProgress();
  ShowPictures(&Owner());
  filled = true;
  // An item given while the bar was hidden, such as the prize of a search, is in the bar but not yet in the file.
  if (HoldsUnwritten()) AddInventoryItem(nullptr);
}

bool ItemInventory::HoldsUnwritten() const {
  return std::ranges::any_of(Owner().Children(), [](const Ref<Object>& slot) {
    const std::shared_ptr<Item> item = ItemInSlot(slot);
    return item && std::ranges::none_of(*itemInfo, [&](const records::ItemInventoryData& record) {
             return record.item && record.item->itemName == item->Name();
           });
  });
}

void ItemInventory::LoadSceneProgress() {
  // A file that cannot be read gives nothing, not the list read last, which may be another profile's.
  SaveSystem::savedInventoryItems->clear();
  SaveSystem::LoadInventoryProgress();
  itemInfo = WithoutEndMark(*SaveSystem::savedInventoryItems);
  UpdateLoadedItems();
}

void ItemInventory::UpdateLoadedItems() {
  // The file keeps a thing that is being used until its target has reacted; its slot has gone all the same.
  std::vector<std::string> spending = *beingSpent;
  for (const records::ItemInventoryData& record : *itemInfo) {
    if (!record.item) continue;
    if (const auto spent = std::ranges::find(spending, record.item->itemName); spent != spending.end()) {
      spending.erase(spent);
      continue;
    }
    if (const std::shared_ptr<Item> item = SavedItem(record.item->itemName)) item->AddItemInInventory(false, false);
  }
  MoveBlankSlotsLast(FilledBar());
}

void ItemInventory::LoadDefaultSceneProgress() { CheckSceneInfo(); }

void ItemInventory::DropDestroyed() {
  std::erase_if(*itemsInInventory, [](const Ref<Object>& slot) { return !slot; });
}

void ItemInventory::CheckSceneInfo() {
  DropDestroyed();
  itemInfo->clear();
  for (const Ref<Object>& slot : *itemsInInventory) {
    if (const std::shared_ptr<Item> item = ItemInSlot(slot)) itemInfo->push_back(RecordOf(item->Name()));
  }
  for (const std::string& name : *beingSpent) {
    const bool held = std::ranges::any_of(*itemInfo, [&](const records::ItemInventoryData& record) {
      return record.item && record.item->itemName == name;
    });
    if (!held) itemInfo->push_back(RecordOf(name));
  }
}

void ItemInventory::SaveSceneProgress() {
  CheckSceneInfo();
  SaveSystem::savedInventoryItems->assign(itemInfo->begin(), itemInfo->end());
  SaveSystem::SaveInventoryProgress();
}

void ItemInventory::AddInventoryItem(const std::shared_ptr<Item>& /*item*/) {
  // Before the bar holds what the file says, writing it would lose what the file holds.
  if (!filled) return;
  itemsInInventory = Owner().Children();
  SaveSceneProgress();
}

void ItemInventory::KeepUntilSpent(const std::shared_ptr<Item>& item) {
  if (item) beingSpent->push_back(item->Name());
}

void ItemInventory::GiveBack(const std::shared_ptr<Item>& item) {
  if (item && ForgetSpending(item->Name())) ReturnToBar(item->Name(), item->slot);
}

// What went with the room's items manager will never be heard of: a use, whose target kept nothing of it, and a
// flight, which will not land to show its slot's picture.
void ItemInventory::LoadScene(const std::string& /*scene*/, LoadMode mode) {
  if (mode != LoadMode::Single) return;
  for (const std::string& name : std::exchange(*beingSpent, {})) ReturnToBar(name, nullptr);
  ShowPictures(&Owner());
}

void ItemInventory::ReturnToBar(const std::string& itemName, const Ref<Object>& leaving) const {
  // The file still holds it; a bar filled from the file since then holds it too.
  const bool held = std::ranges::any_of(Owner().Children(), [&](const Ref<Object>& slot) {
    const std::shared_ptr<Item> inSlot = ItemInSlot(slot);
    return slot != leaving && inSlot && inSlot->Name() == itemName;
  });
  if (held) return;
  if (const std::shared_ptr<Item> again = SavedItem(itemName)) again->AddItemInInventory(false, false);
}

bool ItemInventory::ForgetSpending(const std::string& itemName) {
  const auto spending = std::ranges::find(*beingSpent, itemName);
  if (spending == beingSpent->end()) return false;
  beingSpent->erase(spending);
  return true;
}

void ItemInventory::RemoveInventoryItem(const std::shared_ptr<Item>& item) {
  if (!item) return;
  ForgetSpending(item->Name());
  const auto record = std::ranges::find_if(
      *itemInfo | std::views::reverse,
      [&](const records::ItemInventoryData& each) { return each.item && each.item->itemName == item->Name(); });
  // What the bar holds now, less the used item, whose slot is on its way out.
  itemsInInventory = Owner().Children();
  std::erase_if(*itemsInInventory, [&](const Ref<Object>& slot) {
    const std::shared_ptr<Item> held = ItemInSlot(slot);
    return slot == item->slot || (held && held->Name() == item->Name());
  });
  if (record == itemInfo->rend()) return;
  LogInfo("Item: {} removed from inventory!", item->Name());
  SaveSceneProgress();
}

}  // namespace game
