#pragma once

#include "minigames/framework/minigame.h"

namespace game {

class BezierCurveTransformAnimation;
class ItemBehaviour;

/// A burger, to be stacked from the inventory in the order of one of the recipes.
class TqRestaurantMinigame01 : public Minigame {
 public:
  struct ItemsOrder {
    Ref<ItemBehaviour> item;
    /// Curve k carries its layer when k others lie below. All have that layer as their target.
    std::vector<Ref<BezierCurveTransformAnimation>> bezier;
    /// Between its landing, which is the end of the segment that its curve plays first, and the test of the order.
    float animationTime = 0;
    std::vector<DelayedEvents> onTargetFound, onPlace, onReturnToHand;

    bool placed = false;
    Ref<Object> obj;
    Vec3 startPosition{0};
  };

  struct CorrectOrder {
    std::vector<Ref<ItemBehaviour>> correctItemOrder;
    std::vector<DelayedEvents> onInstructionSelect;
  };

  bool canChoseInstruction = true;
  /// The hint follows this order. The last one closes the burger, whether it is complete or not.
  std::vector<ItemsOrder> items;
  std::vector<CorrectOrder> instruction;
  Ref<Object> restartButton;
  std::vector<DelayedEvents> onWrongOrder, onReset;

  void SelectInstruction(int index);
  void ResetMinigame();
  void TargetFound(std::shared_ptr<Item> item) override;

 private:
  void OnStart() override { StartRoutine(StartSetup()); }
  Routine StartSetup();
  void CollectItems();
  void InventoryToHint() const;
  Routine MoveToBurger(ItemsOrder* ingredient);
  void TestOrder(bool isClosed);

  std::vector<std::string> usedItemNames;
  int instructionChosed = -1;
  bool canReset = false;
  bool isCombinationWrong = false;
  /// The sorting order of the lowest layer.
  int startingLayer = 0;
  Ref<Object> dummyHint;
};

}  // namespace game
