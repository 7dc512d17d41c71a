#pragma once

#include "interaction/items/item.h"

namespace game {

class TqSlot;

/// A slot of the bar. A tap takes its item into the hand, and the next tap tries it there.
class ItemSlotBehaviour : public Component {
 public:
  /// The slot whose item is in the hand.
  static inline PerRun<Ref<Object>> holdingItem;

  Ref<TqSlot> slotUi;
  /// Null while the slot is empty.
  std::shared_ptr<Item> item;
  /// It ignores taps.
  bool isLocked = false;

  void OnClickTrigger();
  /// Shows the sign of a composite item.
  void SetSign();

  /// "rusty_old_key" reads "Old Key", "brass_key" "Key" and "lamp" "lamp".
  static std::string HoverLabel(const std::string& itemName);

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(WaitCategorizedItem()); }
  void OnPointerEnter() override;
  void OnPointerExit() override;

  Routine WaitCategorizedItem();
  Routine ShowSignsOnLanding();
  Routine CatchClick();
  Routine TargetFound(std::shared_ptr<Item> hold);
  void PutBack();
};

}  // namespace game
