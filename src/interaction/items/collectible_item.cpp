/*
 * Counts a found keepsake and saves the scene's progress, while a click takes its object out of
 * the scene. Complete is static, so a find can be reported by name without an item.
 */
#include "interaction/items/collectible_item.h"

#include "core/edition/either_edition.h"
#include "core/edition/trackers.h"
#include "interaction/collectibles/collectible_manager_mobile.h"
#include "interaction/collectibles/collectibles_manager.h"
#include "interaction/effects/item_effects.h"

namespace game {
namespace {

void SaveSceneCollectibles() {
  if (const auto tracker = CollectiblesTracker::Current()) tracker->SaveSceneProgress();
}

}  // namespace

// If the edition's own collection is absent, the find is dropped silently.
void CollectibleItem::Complete(const std::string& name) {
  if (edition::IsDesktop()) {
    if (const auto counters = CollectiblesManager::Instance())
      counters->SetCollectiblesCount(name, CollectiblesManager::kOneMore);
  } else if (const auto collection = CollectibleManagerMobile::Instance()) {
    collection->CompleteCollectible(name);
  }
}

void CollectibleItem::OnClick() {
  SaveSceneCollectibles();
  ItemEffects::Instance()->RemoveItemFromScene(itemObject);
}

void CollectibleItem::SaveItem() {
  // Counted before the save, so that progress is written after this find has been added.
  UpdateCounter();
  SaveSceneCollectibles();
  if (const auto tracker = ItemTracker::Current())
    tracker->ChangeItemState(Shared(), Name(), true, ItemTracker::Change::picked);
}

}  // namespace game
