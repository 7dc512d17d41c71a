#include "desktop/progress/trackers/item_progress.h"

#include "desktop/progress/game_manager.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/items_list.h"

namespace game {
namespace {

constexpr std::string_view kLockedTag = "Usable";
constexpr std::string_view kFreeTag = "Pickable";

void Lock(const Ref<Object>& object, bool locked) {
  const Ref<ItemsList> list = ItemsList::Instance();
  if (!list) return;
  locked ? list->LockItem(object) : list->UnlockItem(object->Name());
}

/// A locked item is a target until something is used on it; a free one can be picked.
void SetLocked(const Ref<Object>& object, bool locked) {
  object->SetTag(std::string(locked ? kLockedTag : kFreeTag));
  Lock(object, locked);
}

}  // namespace

DESCRIBE(ItemProgress, Component, FIELDS(scene),
         ACTIONS(SaveSceneProgress, CheckGameManagerData, LoadScene, LoadDefaultSceneProgress));

Routine ItemProgress::LoadScene() {
  co_await EndOfFrame();
  GetItems();
  HasFile() ? LoadSceneProgress() : CheckSceneInfo();
}

void ItemProgress::LoadSceneProgress() {
  GetItems();
  // Items that the file does not know are locked as they were made.
  for (size_t i = ReadFile(); i < info.size(); ++i) {
    if (const std::shared_ptr<Item> item = DefinitionOn(ChildAt(i))) info[i].item.isLocked = item->locked;
  }
  UpdateLoadedItems();
}

void ItemProgress::UpdateLoadedItems() {
  for (size_t i = 0; i < info.size(); ++i) {
    // Locking reports back into the records, so this works on a copy.
    const records::ItemInfo record = info[i].item;
    const Ref<Object> object = ChildAt(i);
    if (object) {
      const bool hasBehaviour = static_cast<bool>(object->Get<ItemBehaviour>());
      // A locked record whose item can still be picked, or a free one whose item has been made a target.
      if (record.isLocked == hasBehaviour) Lock(object, record.isLocked);
      if (record.visible) ShowObject(object, true);
    }

    if (!record.active) {
      if (object) DestroyNow(object);
    } else if (record.visible) {
      SetActiveIfSet(object, record.enabled);
    } else {
      ShowObject(object, false);
    }

    if (DefinitionOn(object)) SetLocked(object, record.isLocked);
  }
  CheckGameManagerData();
}

void ItemProgress::CheckSceneInfo() {
  for (size_t i = 0; i < info.size(); ++i) {
    const Ref<Object> object = ChildAt(i);
    if (const std::shared_ptr<Item> item = DefinitionOn(object)) {
      info[i].item.isLocked = item->locked;
      SetLocked(object, item->locked);
    }
  }
  CaptureAsMade();
  Write();
}

void ItemProgress::CheckGameManagerData() {
  TakeRoleIfFree();
  // The orders for items stay in the registry, and none is carried out here.
  if (const Ref<GameManager> manager = GameManager::Instance()) gmData = manager->GetData();
}

records::ItemInfo* ItemProgress::RecordOf(const std::shared_ptr<Item>& item, const std::string& itemName) {
  records::ItemProgressData* found = nullptr;
  if (item && item->itemObject) found = Named(item->itemObject->Name());
  if (!found && !itemName.empty()) found = Named(itemName);
  return found ? &found->item : nullptr;
}

void ItemProgress::ChangeItemState(const std::shared_ptr<Item>& item, const std::string& itemName, bool instantSave,
                                   Change change) {
  records::ItemInfo* record = RecordOf(item, itemName);
  if (!record) return;
  switch (change) {
    case Change::picked:
      if (item) Picked(*item, *record);
      return;
    case Change::unlock:
      record->isLocked = false;
      break;
    case Change::lock:
      record->isLocked = true;
      break;
    default:
      Apply(change, *record);
      break;
  }
  if (instantSave) Write();
}

/// A report that names no change: what being taken means depends on the kind of item. Written whatever was asked.
void ItemProgress::Picked(const Item& item, records::ItemInfo& record) {
  switch (item.itemType) {
    case Item::ItemType::pickable:
      if (item.NotGoingInInventory) return;
      break;
    case Item::ItemType::collectible:
      if (!record.active) return;
      break;
    case Item::ItemType::hiddenObject:
      return;
  }
  std::erase_if(inScene, [](const Ref<Object>& child) { return !child; });
  record.active = false;
  Write();
}

}  // namespace game
