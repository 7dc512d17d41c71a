#pragma once

#include "minigames/framework/minigame.h"

namespace game {

class ItemBehaviour;
class TqSpriteButton;

/// Things are gathered from the scene and put on a window in the right order. After a wrong one the player may reset at
/// once; otherwise everything comes back when the last has been placed.
class TqFlowerWindowSeq : public Minigame {
 public:
  /// How a thing is shown when exactly these were placed before it.
  struct OnPlace {
    std::vector<Ref<ItemBehaviour>> previousUsed;
    std::vector<DelayedEvents> onPlace;
    float placementDuration = 0;
  };

  struct ItemOrder {
    /// It is hidden; the player picks up a copy.
    Ref<ItemBehaviour> item;
    std::vector<OnPlace> conditionalPlaceAnimation;
    /// Seconds before the order is tested.
    float defaultPlacementDuration = 0;
    std::vector<DelayedEvents> defaultPlacement, onTargetFound, onReturnToHand;
    /// It has had its turn as the hint.
    bool isUsed = false;
  };

  /// An inactive object, for the hints of the slots that are not due.
  Ref<Object> dummyHint;
  Ref<TqSpriteButton> resetButton;
  std::vector<ItemOrder> itemOrder;
  std::vector<DelayedEvents> onFirstWrong, onReturnToHand;

  void TargetFound(std::shared_ptr<Item> item) override;
  void ResetMg();
  /// The scene calls it when a thing has been picked up.
  void PickUpItem() { UpdateHint(); }
  /// Brings out the copy of that thing, and hints it first.
  void AddItemCopyToHintListAndSetActive(Ref<Object> item) const;

 private:
  void OnStart() override;
  ItemOrder* EntryFor(const std::string& itemName);
  void WinCheck();
  void CollectUsedItems();
  void AllowReset(bool allow);
  void UpdateHint();
  Routine SetHint();

  std::vector<std::string> usedItems;
  std::vector<Ref<ItemBehaviour>> copiedItems;
  bool canReset = false;
  bool isWrong = false;
  bool allItemsCollected = false;
};

}  // namespace game
