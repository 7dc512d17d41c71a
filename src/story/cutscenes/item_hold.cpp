#include "story/cutscenes/item_hold.h"

#include "engine/content/enum_names.h"

namespace game {

void ItemHold::HoldItem(Ref<Object> item) const {
  if (!item) return;
  if (!unparentItem && !Bone()) return LogError("Character's {} hand bones are null!", NameOf(character));
  item->SetActive(!unparentItem);
  Place(item);
}

void ItemHold::RestoreItem(Ref<Object> item) const {
  if (!item) return;
  if (!unparentItem && !Bone()) return LogError("Character's {} hold bones are null!", NameOf(character));
  Place(item);
}

Ref<Object> ItemHold::Bone() const {
  const auto* holder = SceneController::Instance()->GetCharacter(character);
  return holder ? holder->Bone(holdBone) : nullptr;
}

void ItemHold::Place(Ref<Object> item) const {
  const Ref<SceneController> registry = SceneController::Instance();
  item->SetParent(unparentItem ? registry->itemsHolder : Bone());
  item->SetLocalPosition(unparentItem ? Vec3(0) : itemPositionOffset);
  item->SetLocalAngles(unparentItem ? Vec3(0) : itemRotationOffset);
  if (unparentItem || itemScaleOffset != Vec3(0)) item->SetLocalScale(unparentItem ? Vec3(1) : itemScaleOffset);
  SceneController::SaveMapItem(item, unparentItem ? nullptr : registry->GetCharacter(character), holdBone);
}

}  // namespace game
