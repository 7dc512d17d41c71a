/*
 * Keeps one entry in one of the hint system's shared lists for as long as the object is enabled.
 * Enabling copies the entry set on the component, fills its gaps from the object and puts it in
 * the list; disabling takes it out again. The scene and name used for that are remembered in
 * between, as they are the key by which entries are found.
 */
#include "desktop/ui/hints/hint_entry.h"

#include "engine/scene/scene.h"
#include "interaction/items/item_behaviour.h"

namespace game {
namespace {

template <class Entry>
auto FindEntry(std::vector<Entry>& entries, const std::string& scene, const std::string& name) {
  return std::ranges::find_if(entries, [&](const Entry& entry) { return entry.scene == scene && entry.name == name; });
}

template <class Entry>
void Put(std::vector<Entry>& entries, const Entry& entry, bool first) {
  // An entry with the same scene and name is replaced, not doubled, and loses its old place:
  // putting B into A, B, C gives B, A, C when first, and A, C, B otherwise. The erasing comes
  // first, so that the place for the insertion is taken from the changed list.
  if (const auto found = FindEntry(entries, entry.scene, entry.name); found != entries.end()) entries.erase(found);
  entries.insert(first ? entries.begin() : entries.end(), entry);
}

template <class Entry>
void Take(std::vector<Entry>& entries, const std::string& scene, const std::string& name) {
  if (const auto found = FindEntry(entries, scene, name); found != entries.end()) entries.erase(found);
}

template <class Entry>
void FillIn(Entry& entry, const Object& owner) {
  if (entry.scene.empty() && owner.GetScene()) entry.scene = owner.GetScene()->Name();
  if (entry.name.empty()) entry.name = owner.Name();
  // Only 0, 0 counts as no position; an entry at 0, 2 keeps its own.
  if (entry.x == 0 && entry.y == 0) std::tie(entry.x, entry.y) = std::tuple(owner.Position().x, owner.Position().y);
}

}  // namespace

DESCRIBE_ENUM(HintEntry::Register, items, slots, zones);
DESCRIBE(HintEntry, Component, FIELDS(into, first, item, slot, zone));

void HintEntry::OnEnable() {
  switch (into) {
    case Register::items: {
      // A copy is filled in, so the component's own fields keep their gaps and the next enabling
      // takes the object's name and position anew.
      HintSystem::ItemStruct entry = item;
      FillIn(entry, Owner());
      if (!entry.item) entry.item = Get<ItemBehaviour>();
      Put(*HintSystem::items, entry, first);
      // The completed key, not the one set on the component, or OnDisable would miss an entry
      // whose name came from the object.
      std::tie(scene, name) = std::tie(entry.scene, entry.name);
      break;
    }
    case Register::slots: {
      HintSystem::SlotStruct entry = slot;
      // For a slot the object's name stands in for the target; an empty name is left empty.
      if (entry.target.empty()) entry.target = Owner().Name();
      if (entry.scene.empty() && Owner().GetScene()) entry.scene = Owner().GetScene()->Name();
      Put(*HintSystem::slots, entry, first);
      std::tie(scene, name) = std::tie(entry.scene, entry.name);
      break;
    }
    case Register::zones: {
      HintSystem::ZoneStruct entry = zone;
      FillIn(entry, Owner());
      // Set whatever the component's own zone says, since the glimmer passes over inactive zones.
      entry.active = true;
      Put(*HintSystem::zones, entry, first);
      std::tie(scene, name) = std::tie(entry.scene, entry.name);
      break;
    }
  }
}

void HintEntry::OnStart() {
  // Registers again with the name and position the object has by its start. The old entry goes
  // first, because under a changed key Put would not find it and both would remain.
  OnDisable();
  OnEnable();
}

void HintEntry::OnDisable() {
  switch (into) {
    case Register::items:
      return Take(*HintSystem::items, scene, name);
    case Register::slots:
      return Take(*HintSystem::slots, scene, name);
    case Register::zones:
      return Take(*HintSystem::zones, scene, name);
  }
}

}  // namespace game
