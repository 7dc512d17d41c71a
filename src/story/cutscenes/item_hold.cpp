#include "story/cutscenes/item_hold.h"

#include "engine/content/enum_names.h"
#include "story/cutscenes/cutscene.h"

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
  if (!unparentItem) LogInfo("{}", Bone()->Name());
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
  const Vec3 turn = itemRotationOffset;
  item->SetLocalAngles(
      unparentItem ? Vec3(0)
                   : Vec3(Cutscene::WrapAngle(turn.x), Cutscene::WrapAngle(turn.y), Cutscene::WrapAngle(turn.z)));
  if (unparentItem || itemScaleOffset != Vec3(0)) item->SetLocalScale(unparentItem ? Vec3(1) : itemScaleOffset);
  SceneController::SaveMapItem(item, unparentItem ? nullptr : registry->GetCharacter(character), holdBone);
}

}  // namespace game
