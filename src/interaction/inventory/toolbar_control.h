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
  Ref<Button> scrollLeftButton, scrollRightButton;
  /// The share of the remaining way that the bar glides in a second.
  float scrollSpeed = 0;
  /// The caption; its first child is the label.
  Ref<Object> selectedItemText;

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
  void InventoryArrowsBehaviour() { StartRoutine(LateArrow()); }

  // These count a step without moving the bar.
  void IncreseInventoryStep();
  void DecreseInventoryStep();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;
  void OnUpdate() override;

  /// `direction` is 1 towards the last slot and -1 towards the first.
  void MoveBar(int direction);
  void TurnToFirstPage();
  Routine LatePositionBar();
  Routine LateArrow();
  bool Overflows() const;
  void ShowArrows(bool left, bool right) const;
  void ShowThatAllFit() const;

  /// Where the content's local x is heading.
  float valueToMove = 0;
  int numberOfSlots = 0;
};

}  // namespace game
