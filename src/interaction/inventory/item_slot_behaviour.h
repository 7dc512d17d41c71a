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
};

}  // namespace game
