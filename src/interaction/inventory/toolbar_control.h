#pragma once

#include "core/game.h"

namespace game {

/// Scrolls the mobile inventory bar, and shows the caption of the selected item.
class ToolbarControl : public Component, public Single<ToolbarControl> {
 public:
  static constexpr int kVisibleSlots = 5;

  Ref<ScrollView> itemBar;
  /// The parent of the slots.
  Ref<Object> inventoryContent;
  /// The index of the first slot in view.
  int inventoryStep = 0;

  void MoveBarLeft();
  void MoveBarRight();
  /// Brings the slot of that index into view.
  void SetInventoryPosition(int slot);
  /// Scrolls to the last slot.
  void PositionBar();
  void ClearInventory();
  /// Shows or hides the caption, above that place in the world.
  static void SetItemSelection(bool state, const std::string& itemText, Vec3 slotPosition);
};

}  // namespace game
