#pragma once

#include "minigames/framework/minigame.h"

namespace game {

class BezierCurveTransformAnimation;
class ItemBehaviour;

/// One thing that the recipe calls for.
struct ItemOrderS {
  /// The name of its definition, by which items are told apart.
  std::string ItemName() const;

  /// Becomes a hidden template; a copy takes its place.
  Ref<Object> item;
  bool dontCheckOrder = false;
  /// Its place among those whose order counts; worked out at the start.
  int order = 0;
  /// It stays used after a failed attempt.
  bool dontReturnToInventory = false;
  bool dontCheckVisibility = false;
  /// Using it locks the inventory for `animationTime`.
  bool usingAnimation = false;
  float animationTime = 0;
  bool usingBezier = false;
  Ref<BezierCurveTransformAnimation> bezier;
  DelayedEvents onTargetFound, onReturnToHand;

  /// It has been used since it was last given back.
  bool foundTarget = false;
  Ref<ItemBehaviour> behaviour;
  int correctIndex = 0;
};

/// Ingredients are picked up and used in a recipe's order, and the wand after all of them. The scene's events finish
/// the game, or give the items back for another try.
class MinigamePotions : public Minigame, public Single<MinigamePotions> {
 public:
  /// The last is the wand.
  std::vector<ItemOrderS> itemOrder;
  std::vector<DelayedEvents> itemSequenceCompleted, wrongSequenceEvents;
  /// The wand came too early.
  std::vector<DelayedEvents> wandWrongEvent;

  void TargetFound(std::shared_ptr<Item> item) override;
  /// Gives the used items back.
  void ReturnToHand();
  /// Once that object's item is not in the inventory, the hint shows the next item to use.
  void ActivateHint(Ref<Object> go);

 private:
  void OnCreate() override;
  void OnStart() override;
  void PutCopyIntoScene(const ItemOrderS& entry) const;
  ItemOrderS* EntryNamed(const std::string& name);

  void UseWandTooEarly();
  Routine WandWrongCo();
  Routine ItemOrder(ItemOrderS entry);
  Routine ItemsOrderedCorrectly();
  Routine ReturnToHandCo();
  static void GiveBack(ItemOrderS& entry);

  /// The first `count` places of `usedItems` are filled.
  bool AllObjActive(int count) const;
  void AddUsedItem(const std::string& name);
  void ClearUsedItems();
  /// How many items whose order counts are in use.
  int CurrentFreeIndex();

  void ActivateSlotItems(bool active);
  Routine CatchNewInventoryItem();
  /// Locks the inventory for at least that long from now.
  void CountDownFrom(float seconds);
  Routine CountDown();

  void ActivateHint() const;
  Routine ActivateHintCo(std::string itemName);

  /// As long as `itemOrder`; an empty name is a free place.
  std::vector<std::string> usedItems;
  bool wrongOrder = false;
  bool correctOrder = false;
  bool wandWrong = false;
  float remainingTime = 0;
  bool countDownRunning = false;
  /// Whether a slot that appears now can be used.
  bool defaultSlotItemState = true;
};

}  // namespace game
