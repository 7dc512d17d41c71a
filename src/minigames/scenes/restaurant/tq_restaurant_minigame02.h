#pragma once

#include "minigames/framework/minigame.h"

namespace game {

/// An ice cream, to be served by its recipe: first the scoops, then the toppings, then the additions. Each pick plays
/// an animation, and the scene calls WinCheck when that has arrived.
class TqRestaurantMinigame02 : public Minigame {
 public:
  /// A part of any of the three kinds.
  struct IceCream {
    Ref<Object> holder;
    /// Otherwise the animator is the holder's own.
    bool externAnimator = false;
    Ref<Animator> animator;
    /// The state for the first pick of its kind, for the second, and so on. An addition has only one.
    std::vector<std::string> animationName;
    std::vector<DelayedEvents> onDestinationReached;
  };

  std::vector<IceCream> iceCream, topping, addition;
  /// The holders of the recipe's parts, in order.
  std::vector<Ref<Object>> neededItems;
  /// On only while a reset is accepted.
  Ref<Collider> resetButton;
  std::vector<DelayedEvents> onReset, onWrongRecipe;
  bool cantSelect = false;
  bool canReset = false;
  bool canSelectIceCream = true, canSelectTopping = false, canSelectAddition = false;

  void WinCheck();
  void CanSelect(bool canSelect) { cantSelect = !canSelect; }
  void ResetState();

 private:
  void OnStart() override;
  void Wire(std::vector<IceCream>& parts, const bool& isTheirTurn);
  void Select(const std::vector<IceCream>& parts, int index);
  void AdvancePhase();
  void AllowReset(bool allow);
  void SetHints() const;
  void UpdateHints() const;

  std::vector<Ref<Object>> pickedObjects;
  const IceCream* lastPicked = nullptr;
};

}  // namespace game
