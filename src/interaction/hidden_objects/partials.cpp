/*
 * Keeps the count of found pieces for things that consist of several parts. Each query starts from
 * a piece and goes through WholesOf, so one piece may belong to several wholes, and their order in
 * `partials` decides which one answers. The state lies in the Partial assets, not in this
 * component.
 */
#include "interaction/hidden_objects/partials.h"

namespace game {

DESCRIBE(Partial, Asset, FIELDS(count, totalCount, partialName, parts));
DESCRIBE_RECORD(Partials::PieceSlot, FIELDS(item, slot));
DESCRIBE(Partials, Component, FIELDS(partials), ACTIONS(UpdateCount, ResetCount, ResetAll, ResetAdded, Added, GetCount),
         ACTION_AS("SetSlot",
                   [](Self& self, const Partials::PieceSlot& piece) { self.SetSlot(piece.item, piece.slot); }));

std::vector<Partial*> Partials::WholesOf(const std::shared_ptr<Item>& item) const {
  std::vector<Partial*> wholes;
  for (const auto& whole : partials) {
    if (Contains(whole->parts, item)) wholes.push_back(whole.get());
  }
  return wholes;
}

void Partials::UpdateCount(const std::shared_ptr<Item>& item) {
  for (Partial* whole : WholesOf(item)) ++whole->count;
}

void Partials::ResetCount(const std::shared_ptr<Item>& item) {
  for (Partial* whole : WholesOf(item)) whole->count = 0;
}

void Partials::ResetAll() {
  for (const auto& whole : partials) whole->count = 0;
}

void Partials::ResetAdded() {
  // The count is kept, so a half-found whole is left with `added` false and a count above 0, which
  // Text treats as resumed.
  for (const auto& whole : partials) whole->added = false;
}

std::string Partials::Count(const std::shared_ptr<Item>& item) {
  for (Partial* whole : WholesOf(item)) {
    // A whole that is already added is passed over, so a piece shared by two wholes can still
    // start the second.
    if (!std::exchange(whole->added, true)) return fmt::format("{}/{}", ++whole->count, whole->totalCount);
  }
  return "";
}

std::string Partials::Text(const std::shared_ptr<Item>& item, bool /*update*/, Ref<Object> slot) {
  for (Partial* whole : WholesOf(item)) {
    if (whole->added && !whole->slot) continue;
    // A new whole with count 0 and no entry takes the slot and reads "0/4"; the next call finds
    // that entry and reads "1/4". A whole with count 2 that is not added is resumed: it reads
    // "3/4" and takes the given slot even over an older one.
    const bool resumes = !whole->added && whole->count != 0;
    if (resumes || whole->slot) ++whole->count;
    if (slot && (resumes || !whole->slot)) whole->slot = slot;
    whole->added = true;
    return fmt::format("{} {}/{}", whole->partialName, whole->count, whole->totalCount);
  }
  return "";
}

Ref<Object> Partials::GetSlot(const std::shared_ptr<Item>& item) {
  for (Partial* whole : WholesOf(item)) {
    if (whole->slot) return whole->slot;
    whole->slot = item->slot;
  }
  return nullptr;
}

void Partials::SetSlot(const std::shared_ptr<Item>& item, Ref<Object> slot) {
  for (Partial* whole : WholesOf(item)) {
    if (!whole->slot) whole->slot = slot;
  }
}

bool Partials::Added(const std::shared_ptr<Item>& item) const {
  const std::vector<Partial*> wholes = WholesOf(item);
  return !wholes.empty() && wholes.front()->added;
}

int Partials::GetCount(const std::shared_ptr<Item>& item) const {
  const std::vector<Partial*> wholes = WholesOf(item);
  return wholes.empty() ? 0 : wholes.front()->count;
}

bool Partials::Finished(const std::shared_ptr<Item>& item) const {
  // Only equality counts: 4 of 4 is finished, 5 of 4 is not.
  return std::ranges::any_of(WholesOf(item), [](const Partial* whole) { return whole->count == whole->totalCount; });
}

}  // namespace game
