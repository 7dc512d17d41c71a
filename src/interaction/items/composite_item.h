#pragma once

#include "interaction/items/item.h"

namespace game {

class TqPanelAnimations;

/// An inventory item that opens a panel in which it is assembled. A plus on its slot says that there is work to do.
class CompositeItem : public Item {
 public:
  static constexpr float ANIM_DURATION = 0.5f;

  /// The panel.
  Ref<Object> game;
  Ref<TqPanelAnimations> panelAnimator;
  /// The panel has been opened before.
  bool wasActive = false;

  /// True for plus.
  bool Sign() const;
  /// Fixes the sign from now on.
  void SetSign(bool enabled);
  /// Where the panel grows from: the middle of its slot.
  Vec3 GetPositionOnScene() const;

  void OnClickInventory() override;
  void OnRightClickInventory() override {}
  void ChangeInventoryImage() override;

 private:
  void SetUp() override;

  std::optional<bool> overrideSign;
};

}  // namespace game
