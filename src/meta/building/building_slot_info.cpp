/*
 * Puts the pictures of a map slot into its sprite loaders, one on the slot's own object for the
 * building and one on the overlay for the highlight. LoadSprite logs an error where a loader is
 * lacking, so Prepare comes before the first showing. Take stores the addresses of a choice and
 * can show them through ShowCurrent; Preview loads pictures without storing them, so a later
 * ShowCurrent brings the stored ones back.
 */
#include "meta/building/building_slot_info.h"

#include "core/map/sprite_addressable.h"
#include "engine/render/sprite_renderer.h"
#include "meta/building/build_system.h"

namespace game {
namespace {

using SpriteAddress = BuildingSlotInfo::SpriteAddress;

void LoadSprite(const Ref<SpriteAddressable>& loader, const SpriteAddress& picture) {
  if (!loader) return LogError("TQ ERROR: Addressable is null");
  loader->UnloadSprite(false, false);
  // All three address fields are replaced, empty ones too, so that nothing of the former address
  // stays in the loader.
  loader->atlasReference = picture.atlasReference;
  loader->atlasedSpriteName = picture.atlasedSpriteName;
  loader->spriteReference = picture.spriteReference;
  loader->LoadSprite(true);
}

/// One that is added here is in no chunk's list, so the camera does not stream it.
void EnsureLoader(Object& object) {
  if (!object.Get<SpriteAddressable>()) object.Add<SpriteAddressable>()->isOnMap = false;
}

}  // namespace

DESCRIBE_RECORD(BuildingSlotInfo::SpriteAddress, FIELDS(sprite, atlasReference, spriteReference, atlasedSpriteName));
DESCRIBE_RECORD(BuildingSlotInfo::Building, FIELDS(buildingSprite, highlightSprite, buildingSpriteButton));
DESCRIBE(BuildingSlotInfo, Component,
         FIELDS(slotId, isEditable, part, choiceBuilding1, choiceBuilding2, choiceBuilding3, currentChoice,
                currentBuilding, currentBuildingHighlight, focusOffset, focusZoom));

void BuildingSlotInfo::OnEnable() {
  if (const auto system = BuildSystem::Instance()) system->CheckChoice(*this);
}

Ref<SpriteRenderer> BuildingSlotInfo::Overlay() const {
  const auto renderers = Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include);
  // Index 0 is the slot's own renderer, so a lone renderer means no highlight.
  return renderers.size() > 1 ? renderers[1] : nullptr;
}

void BuildingSlotInfo::Prepare() {
  EnsureLoader(Owner());
  if (const auto overlay = Overlay()) EnsureLoader(overlay->Owner());
}

void BuildingSlotInfo::Preview(int choice, bool withHighlight) const {
  LoadSprite(Get<SpriteAddressable>(), Variant(choice).buildingSprite);
  if (withHighlight) ShowHighlight(Variant(choice).highlightSprite);
}

void BuildingSlotInfo::ShowCurrent(bool withHighlight) const {
  LoadSprite(Get<SpriteAddressable>(), currentBuilding);
  if (withHighlight) ShowHighlight(currentBuildingHighlight);
}

void BuildingSlotInfo::ShowHighlight(const SpriteAddress& highlight) const {
  if (const auto overlay = Overlay()) LoadSprite(overlay->Get<SpriteAddressable>(), highlight);
}

void BuildingSlotInfo::Take(int choice, bool show) {
  // kNoChoice (-1) and numbers from 3 up stop here; at() in Variant would throw on them.
  if (choice < 0 || choice >= kChoices) return;
  currentChoice = choice;
  currentBuilding = Variant(choice).buildingSprite;
  currentBuildingHighlight = Variant(choice).highlightSprite;
  if (show) ShowCurrent();
}

}  // namespace game
