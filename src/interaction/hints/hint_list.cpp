/*
 * Maintains the ordered list of hint targets and offers its edits as actions for event lists. The
 * adding methods look for the object first, so none of them enters it twice; removing, disabling
 * and enabling share one lookup that warns about an unlisted object. The button methods leave the
 * list alone and pass the request to the mobile interface, if there is one.
 */
#include "interaction/hints/hint_list.h"

#include "engine/content/reader.h"
#include "interaction/hints/hint_system_mobile.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {

DESCRIBE_RECORD(HintObject, FIELDS(obj, dontSpendHint, dontCheckVisibility, triggerOnce, triggerTwice, targeting,
                                   targetName, triggered, disabled, onHint, playParticle));
namespace {

void ReadPlacement(HintList::Placement& placement, const Node& node, Reader& reader) {
  // A map fills both fields; any other node is read as the object itself, which leaves the index
  // empty.
  if (node.IsMap()) return reader.ReadFields(TypeOf<HintList::Placement>(), &placement, node);
  reader.Read(TypeOf<Ref<Object>>(), &placement.obj, node);
}

void Place(HintList& list, const HintList::Placement& placement) {
  // The test is whether an index was given, not its value, so index 0 inserts at the front instead
  // of appending.
  placement.index ? list.AddToHint(placement.obj, *placement.index) : list.AddToHint(placement.obj);
}

}  // namespace

DESCRIBE_RECORD(HintList::Placement, FIELDS(obj, index), READ_WITH(ReadPlacement));
DESCRIBE(HintList, Component, FIELDS(HintObjects), ACTION_AS("AddToHint", Place),
         ACTIONS(AddToHintFirst, RemoveFromHint, DisableHint, EnableHint, BlockHint, EnableHintButton));

bool HintList::InList(Ref<Object> obj) const {
  return std::ranges::find(HintObjects, obj, &HintObject::obj) != HintObjects.end();
}

void HintList::AddToHint(Ref<Object> obj) { AddToHintObject({.obj = obj}); }
void HintList::AddToHint(Ref<Object> obj, int index) {
  // This comes before the range check, so a listed object is ignored even with an impossible
  // index.
  if (InList(obj)) return;
  // Unlike AddToHintObject, it does not clamp: another place is the caller's fault.
  if (index < 0 || index > Count(HintObjects)) {
    throw std::out_of_range(fmt::format("AddToHint: no place {} in a list of {}", index, Count(HintObjects)));
  }
  HintObjects.insert(HintObjects.begin() + index, {.obj = obj});
}
void HintList::AddToHintFirst(Ref<Object> obj) { AddToHint(obj, 0); }
void HintList::AddToHintObject(HintObject entry) { AddToHintObject(Count(HintObjects), std::move(entry)); }

void HintList::AddToHintObject(int id, HintObject entry) {
  // In a list of three, an id of 7 becomes 3 and appends, and -2 becomes 0 and inserts at the
  // front.
  if (!InList(entry.obj)) HintObjects.insert(HintObjects.begin() + Clamp(id, 0, Count(HintObjects)), std::move(entry));
}

// The pointer leads into the vector's storage, so it must be used before the next insertion or
// removal.
HintObject* HintList::EntryFor(const Ref<Object>& obj, std::string_view intent) {
  if (!obj) return nullptr;
  const auto entry = std::ranges::find(HintObjects, obj, &HintObject::obj);
  if (entry != HintObjects.end()) return &*entry;
  LogWarning("TQ:There is no object {} in hint list that you want to {}.", obj->Name(), intent);
  return nullptr;
}

void HintList::RemoveFromHint(Ref<Object> obj) {
  // Subtracting the start of the storage turns the pointer back into the position that erase
  // needs.
  if (const HintObject* entry = EntryFor(obj, "remove"))
    HintObjects.erase(HintObjects.begin() + (entry - HintObjects.data()));
}

void HintList::DisableHint(Ref<Object> obj) {
  if (HintObject* entry = EntryFor(obj, "disable")) entry->disabled = true;
}

void HintList::EnableHint(Ref<Object> obj) {
  if (HintObject* entry = EntryFor(obj, "enable")) entry->disabled = false;
}

void HintList::BlockHint(bool block) {
  if (const auto button = HintSystemMobile::Instance()) button->BlockHint(block);
}

void HintList::EnableHintButton(bool val) {
  if (const auto hub = UIManagerMobile::Instance()) hub->EnableHintAndSkip(val);
}

}  // namespace game
