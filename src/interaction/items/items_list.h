#pragma once

#include "interaction/items/item.h"

namespace game {

/// The scene's locked items.
class ItemsList : public Component, public Single<ItemsList> {
 public:
  /// Each definition with its scene object. An entry stays after it has been unlocked.
  std::vector<std::pair<std::shared_ptr<Item>, Ref<Object>>> lockedItems;

  /// The object can no longer be picked.
  void LockItem(Ref<Object> item);
  /// These go by the name of the scene object.
  void UnlockItem(const std::string& itemName);
  std::shared_ptr<Item> GetLockedItem(const std::string& itemName) const;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
};

}  // namespace game
