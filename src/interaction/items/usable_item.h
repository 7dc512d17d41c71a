#pragma once

#include "interaction/items/item.h"

namespace game {

/// Used once on its target. One that does not go into the inventory is held where it lies instead.
class UsableItem : public Item {
 public:
  void OnClick() override;
  void OnRightClick(Ref<Object> item) override;
  void TargetFound(Ref<Object> found) override;
  void TargetReacted(bool whole) override;

 protected:
  void SetUp() override;
  void HoldInPlace() const;

 private:
  /// Its slot has gone, but the bag is written without it only once the target has reacted; a target that left
  /// midway gives it back.
  bool spent = false;
  bool reacted = false;
};

/// Always used up: the minigame puts a copy of its scene object on the target.
class PlaceableItem : public UsableItem {
 public:
  void OnClick() override;

 private:
  void SetUp() override;
};

}  // namespace game
