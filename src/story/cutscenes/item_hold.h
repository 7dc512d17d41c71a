#pragma once

#include "core/map/scene_controller.h"

namespace game {

/// How a step or an event of the story puts an item into a character's hand, or takes it out again.
struct ItemHold {
  bool holdItem = false;
  SceneController::Characters character = SceneController::Characters::Vessa;
  SceneController::SceneCharacter::HoldBone holdBone = SceneController::SceneCharacter::HoldBone::rightHand;
  /// The item's pose in the bone. With a scale of zero it keeps its size.
  Vec3 itemPositionOffset{0};
  Vec3 itemRotationOffset{0};
  Vec3 itemScaleOffset{0};
  /// The item goes back under the scene's items holder instead.
  bool unparentItem = false;

  /// Shows an item that is taken and hides one that is put away. The profile remembers who has it.
  void HoldItem(Ref<Object> item) const;
  /// The same for a skip, which leaves the item shown or hidden as it is.
  void RestoreItem(Ref<Object> item) const;

 private:
  Ref<Object> Bone() const;
  void Place(Ref<Object> item) const;
};

}  // namespace game

/// For the description of a record that extends ItemHold.
#define ITEM_HOLD_FIELDS \
  FIELDS(holdItem, character, holdBone, itemPositionOffset, itemRotationOffset, itemScaleOffset, unparentItem)
