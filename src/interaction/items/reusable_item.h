#pragma once

#include "interaction/items/item.h"

namespace game {

/// Works on any of its allowed targets, and stays in the inventory until its final use.
class ReusableItem : public Item {
 public:
  bool CheckTarget() override;
  void TargetFound(Ref<Object> found) override;

 private:
  /// Null when the object is none of the allowed targets.
  const Target* AllowedTarget(const Ref<Object>& object) const;
  /// False when the item is only picked, and nothing is played.
  bool UseOnCurrentTarget() const;

  Ref<Object> currentTarget;
};

}  // namespace game
