// The map's characters, objects and carried items, to and from the profile.
#include "core/map/character_movement_controller.h"
#include "core/map/scene_controller.h"
#include "core/map/tq_map_object.h"
#include "core/profile/profile_texts.h"
#include "core/profile/xml_loader.h"
#include "engine/animation/animator.h"
#include "engine/content/enum_names.h"

namespace game {
namespace {

using SceneCharacter = SceneController::SceneCharacter;
using HoldBone = SceneCharacter::HoldBone;

/// Of several, the last one counts.
records::MapItem* RecordOfItem(const Object& item) {
  for (records::MapItem& record : std::views::reverse(XmlLoader::profile->Map.ItemsList)) {
    if (record.Name == item.Name()) return &record;
  }
  return nullptr;
}

void Restore(const SceneCharacter& character, const records::Character& record) {
  Object& body = character.characterObject->Owner();
  body.SetActive(record.Active);
  if (const auto pose = records::ParsePose(record.Position)) {
    body.SetPosition(pose->position);
    body.SetRotation(Rotation(pose->rotation));
  }

  const std::vector<int>& states = record.AnimationStates;
  const Ref<Animator> animator = character.characterAnimator;
  if (!animator || states.empty() || states.front() == records::Character::kNoAnimationStates) return;
  for (int layer = 0; layer < std::min(animator->LayerCount(), Count(states)); ++layer) {
    animator->Play(states[layer], layer, SceneController::kNearClipEnd);
  }
}

/// An offset that cannot be read counts as zero.
void Attach(Object& item, const Ref<Object>& bone, const records::MapItem& record) {
  const auto offset = [](const std::string& text) { return records::ParseOffset(text).value_or(Vec3(0)); };
  item.SetActive(true);
  item.SetParent(bone);
  item.SetLocalPosition(offset(record.PositionOffset));
  item.SetLocalAngles(records::ParseAngles(record.RotationOffset).value_or(Vec3(0)));
  if (const Vec3 scale = offset(record.ScaleOffset); scale != Vec3(0)) item.SetLocalScale(scale);
}

}  // namespace

void SceneController::GetAllMapObjects() {
  mapObjectsList = FindAllObjects<TqMapObject>();
  for (const Ref<TqMapObject>& object : mapObjectsList) object->Setup();
}

void SceneController::LoadData() {
  GetAllMapObjects();
  if (!XmlLoader::profile) return LogError("Loader error!");

  if (XmlLoader::profile->DaysSys.CutsceneFinished) {
    RestoreCharacters();
  } else {
    ForgetStoredMap();
  }
  savingObjectsList.clear();
  for (const Ref<TqMapObject>& object : mapObjectsList) {
    if (object) object->LoadData();
  }

  std::vector<records::MapObject>& stored = XmlLoader::profile->Map.ObjectsList;
  if (stored.size() > 1) std::erase_if(stored, [](const auto& record) { return record.Name == records::kEmpty; });
  loaded = true;
}

void SceneController::RestoreCharacters() const {
  for (const records::Character& record : XmlLoader::profile->Characters.CharactersList) {
    for (const SceneCharacter& character : characters) {
      if (!character.characterObject) continue;
      LogWarning("{}", character.characterObject->Name());
      if (character.characterObject->Name() == record.Name) Restore(character, record);
    }
  }
}

// Until the opening cutscene has been watched, the map starts as the scene has it.
void SceneController::ForgetStoredMap() const {
  Profile& profile = *XmlLoader::profile;
  profile.Characters.CharactersList.clear();
  SaveAllCharacters();
  if (!mapObjectsList.empty()) profile.Map.ObjectsList.clear();
  if (!itemsList.empty()) profile.Map.ItemsList.clear();
}

void SceneController::LoadMapItems() {
  for (const Ref<Object>& item : itemsList) {
    if (!item) continue;
    const records::MapItem* record = RecordOfItem(*item);
    if (!record) XmlLoader::profile->Map.ItemsList.push_back(records::MapItem::NotHeld(item->Name()));
    if (!record || record->Character == records::kEmpty || record->BoneName == records::kEmpty) continue;

    const SceneCharacter* holder = GetCharacter(record->Character);
    const HoldBone bone = EnumNamed<HoldBone>(record->BoneName).value_or(HoldBone::rightHand);
    if (holder && holder->Bone(bone)) Attach(*item, holder->Bone(bone), *record);
  }
}

void SceneController::SaveMapItem(Ref<Object> item, const SceneCharacter* character, HoldBone bone) {
  records::MapItem* record = XmlLoader::profile ? RecordOfItem(*item) : nullptr;
  if (!record) return;
  *record = records::MapItem::NotHeld(item->Name());
  if (!character) return;
  record->Character = NameOf(character->character);
  record->BoneName = NameOf(bone);
  record->PositionOffset = records::OffsetText(item->LocalPosition());
  record->RotationOffset = records::OffsetText(item->LocalAngles());
  record->ScaleOffset = records::OffsetText(item->LocalScale());
}

void SceneController::SaveAllCharacters() const {
  for (const SceneCharacter& character : characters) {
    if (character.characterObject) character.characterObject->SaveCharacter();
  }
}

void SceneController::SaveAllMapObjects() const {
  for (const Ref<TqMapObject>& object : mapObjectsList) {
    if (object) object->SaveData();
  }
}

}  // namespace game
