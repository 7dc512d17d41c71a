#include "core/map/tq_map_object.h"

#include "core/map/scene_controller.h"
#include "core/profile/xml_loader.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/base/date.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {

DESCRIBE(TqMapObject, Component, FIELDS(manualSetup, objectName, animator, particle, spriteRenderer, collider),
         ACTIONS(Teleport, ToggleActive));

namespace {

using records::MapObject;

constexpr const char* kOn = "1";
constexpr const char* kOff = "0";

/// Lists an object as busy in the registry while it lives. A fault cannot leave the map waiting for the object.
class InProgress {
 public:
  explicit InProgress(Ref<TqMapObject> object) : object(object) {
    if (registry) registry->savingObjectsList.push_back(object);
  }
  InProgress(const InProgress&) = delete;
  ~InProgress() {
    if (registry) RemoveFirst(registry->savingObjectsList, object);
  }

 private:
  Ref<SceneController> registry = SceneController::Instance();
  Ref<TqMapObject> object;
};

}  // namespace

void TqMapObject::Setup() {
  if (manualSetup) return;
  objectName = Name();
  animator = Get<Animator>();
  particle = Get<ParticleSystem>();
  spriteRenderer = Get<SpriteRenderer>();
  collider = Get<Collider>();
}

void TqMapObject::LoadData() {
  if (!XmlLoader::profile) return;
  const InProgress busy(this);
  if (const MapObject* record = FindRecord()) {
    // A copy, because the hooks of a switched object may add records.
    Apply(MapObject(*record));
  } else {
    AddRecord().ActiveState = Owner().IsActive();
  }
}

void TqMapObject::SaveData() {
  if (!XmlLoader::profile) return;
  const InProgress busy(this);
  MapObject* record = FindRecord();
  Store(record ? *record : AddRecord());
}

void TqMapObject::Teleport(Ref<Object> marker) {
  if (!marker) return;
  Owner().SetPosition(marker->Position());
  Owner().SetRotation(marker->WorldRotation());
}

void TqMapObject::ToggleActive(bool state) { Owner().SetActive(state); }

MapObject* TqMapObject::FindRecord() const {
  const auto lastFirst = std::views::reverse(XmlLoader::profile->Map.ObjectsList);
  const auto found = std::ranges::find(lastFirst, objectName, &MapObject::Name);
  return found != lastFirst.end() ? &*found : nullptr;
}

MapObject& TqMapObject::AddRecord() const {
  return XmlLoader::profile->Map.ObjectsList.emplace_back(MapObject{.Name = manualSetup ? objectName : Name()});
}

void TqMapObject::Apply(const MapObject& record) const {
  Owner().SetActive(record.ActiveState);
  if (spriteRenderer && record.SpriteAlpha != MapObject::kUnchanged) {
    spriteRenderer->SetAlpha(ParseFloat(record.SpriteAlpha).value_or(spriteRenderer->Alpha()));
  }
  if (collider && (record.Collider2DEnabled == kOn || record.Collider2DEnabled == kOff)) {
    collider->SetEnabled(record.Collider2DEnabled == kOn);
  }
  if (animator && record.AnimationClip != records::kEmpty) {
    animator->Play(record.AnimationClip, 0, SceneController::kNearClipEnd);
  }
  if (particle && record.ParticlePlaying) particle->Play();
}

void TqMapObject::Store(MapObject& record) const {
  record.ActiveState = Owner().IsActive();
  if (spriteRenderer) record.SpriteAlpha = NumberText(spriteRenderer->Alpha());
  if (collider) record.Collider2DEnabled = collider->Enabled() ? kOn : kOff;
  // Loading plays the state of the clip's name, so the scene names its states after their clips. A switched-off
  // animator plays none.
  if (animator && animator->IsActiveAndEnabled() && animator->CurrentClip()) {
    record.AnimationClip = animator->CurrentClip()->Name();
  }
  if (particle) record.ParticlePlaying = particle->IsPlaying();
}

}  // namespace game
