#include "desktop/progress/trackers/item_inventory_ho.h"

#include "desktop/progress/save_system.h"
#include "desktop/progress/trackers/saved_items.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/hidden_objects/partials.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/items_manager.h"

namespace game {
namespace {

/// An entry as the bar shows it. Silhouettes lose their picture once found, and written names their text.
records::ItemInventoryHOInfo RecordOf(const Item& item, const TqSlot* look) {
  records::ItemInventoryHOInfo record{.itemName = item.Name()};
  const Ref<Image> picture = look ? look->GetImage() : nullptr;
  const Ref<Object> words = look ? ObjectOf(look->GetText()) : nullptr;
  const bool silhouette = item.typeOfBar == Item::TypeOfBar::silhouettes;
  const bool written = item.typeOfBar == Item::TypeOfBar::text;
  record.picked = (silhouette && picture && !picture->Enabled()) || (written && words && !words->IsActive());
  if (!record.picked && written && words && words->IsActive() && item.usingType == Item::UsingType::partial)
    record.text = look->GetText()->text;
  return record;
}

}  // namespace

DESCRIBE(ItemInventoryHO, Component,
         ACTIONS(SaveProgress, LoadScene, LoadSceneProgress, LoadDefaultSceneProgress, ResetSceneInfo, CheckSceneInfo,
                 SaveSceneProgress, GetInventoryItems));

void ItemInventoryHO::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  TakeRole();
  Scenes::ActiveChanged().Connect(this, [this](const std::string&, const std::string&) { OnActiveSceneChanged(); });
}

void ItemInventoryHO::OnActiveSceneChanged() {
  // A scene on top, such as the pairs game, keeps the list of the scene beneath; once that scene has gone, the list is
  // another scene's to fill.
  if (!Owner().IsActive() || loadedFor.empty() || Scenes::Find(loadedFor)) return;
  for (const Ref<Object>& entry : Owner().Children()) Destroy(entry);
  StartRoutine(LoadScene());
}

Routine ItemInventoryHO::LoadScene() {
  // The bar is shown as the scene becomes active, before the scene's items are ready to give it entries.
  loadedFor = Scenes::ActiveName();
  co_await EndOfFrame();
  co_await EndOfFrame();
  itemsInInventory.clear();
  SaveSystem::DoesFileExists(SaveSystem::InventoryFile(loadedFor)) ? LoadSceneProgress() : LoadDefaultSceneProgress();
}

void ItemInventoryHO::LoadSceneProgress() {
  // A file that cannot be read gives nothing, not the list of the scene read last.
  SaveSystem::savedInventoryHOItems->clear();
  SaveSystem::LoadSceneProgressHO(loadedFor);
  itemInfo = WithoutEndMark(*SaveSystem::savedInventoryHOItems);
  for (const records::ItemInventoryHOData& record : itemInfo) {
    if (!record.item) continue;
    if (const std::shared_ptr<Item> item = SavedItem(record.item->itemName))
      item->AddItemInInventoryHO(record.item->picked, false);
  }
}

void ItemInventoryHO::LoadDefaultSceneProgress() {
  itemInfo.clear();
  ResetSceneInfo();
  if (const auto items = ItemsManager::Instance()) items->AddItemsInInventory();
}

void ItemInventoryHO::ResetSceneInfo() {
  if (const auto partials = Partials::Instance()) partials->ResetAll();
}

void ItemInventoryHO::SaveProgress(const std::string& scene) {
  GetInventoryItems();
  CheckSceneInfo();
  SaveSceneProgress(loadedFor.empty() ? scene : loadedFor);
}

void ItemInventoryHO::CheckSceneInfo() {
  itemInfo.clear();
  for (const Ref<Object>& entry : itemsInInventory) {
    const auto shown = ComponentOf<ItemSlotBehaviour>(entry);
    if (shown && shown->item) itemInfo.push_back({.item = RecordOf(*shown->item, entry->Get<TqSlot>().Get())});
  }
}

void ItemInventoryHO::SaveSceneProgress(const std::string& scene) {
  SaveSystem::savedInventoryHOItems->assign(itemInfo.begin(), itemInfo.end());
  SaveSystem::SaveSceneProgressHO(scene);
}

}  // namespace game
