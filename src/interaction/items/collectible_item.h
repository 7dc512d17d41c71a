#pragma once

#include "interaction/items/item.h"

namespace game {

/// A keepsake: it is counted, not carried.
class CollectibleItem : public Item {
 public:
  /// Reports a find of that name to the collection of either edition.
  static void Complete(const std::string& name);
  void UpdateCounter() const { Complete(collectibleName); }

  void OnClick() override;
  void SaveItem() override;

 private:
  void SetUp() override { itemObject->SetTag("HOItem"); }
};

}  // namespace game
