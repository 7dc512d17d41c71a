/*
 * Moves tokens between slots by changing their parents, then settles them by their local
 * positions.
 */
#include "minigames/framework/chores/tokens.h"

namespace game {

Ref<Object> TokenIn(const Ref<Object>& slot) { return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr; }

// Index 0 makes this the child that TokenIn finds, even while the slot still holds its former
// token.
void PutToken(const Ref<Object>& token, const Ref<Object>& slot) {
  if (!token || !slot) return;
  token->SetParent(slot);
  token->SetSiblingIndex(0);
}

// All tokens are collected before any moves, as a slot would otherwise pass on the one it has just
// received. Tokens A, B, C become C, A, B; an empty slot leaves the next one without a newcomer.
void CycleTokens(const Slots& ring) {
  std::vector<Ref<Object>> tokens;
  std::ranges::transform(ring, std::back_inserter(tokens), TokenIn);
  for (size_t i = 0; i < ring.size(); ++i) PutToken(tokens[i], ring[(i + 1) % ring.size()]);
}

Routine SettleTokens(Slots slots, float seconds, Vec3 rest, Pace pace) {
  std::vector<std::pair<Ref<Object>, Vec3>> starts;
  for (const Ref<Object>& slot : slots) {
    if (const Ref<Object> token = TokenIn(slot)) starts.emplace_back(token, token->LocalPosition());
  }
  const auto step = [&](float t) {
    for (const auto& [token, from] : starts) {
      if (token) token->SetLocalPosition(Lerp(from, rest, t));
    }
  };
  co_await Over(seconds, step, pace);
}

void SettleTokensNow(const Slots& slots, Vec3 rest) {
  for (const Ref<Object>& slot : slots) {
    if (const Ref<Object> token = TokenIn(slot)) token->SetLocalPosition(rest);
  }
}

// Each piece leaves `pieces` as it gets its slot, so going backwards keeps the lower indices
// valid. The slot is placed before it takes the piece, which would otherwise be carried along.
Slots MakeMirrorSlots(Object& pieces, int count) {
  Slots slots(count);
  for (int i = count - 1; i >= 0; --i) {
    const Ref<Object> piece = pieces.Child(i);
    slots[i] = Object::Create(piece->Name() + "_slot", pieces.Parent());
    slots[i]->SetPosition(piece->Position());
    piece->SetParent(slots[i]);
  }
  return slots;
}

void Arrangement::Remember(const Slots& slots) {
  for (const Ref<Object>& slot : slots) {
    if (const Ref<Object> token = TokenIn(slot)) places.push_back({token, slot, token->LocalPosition()});
  }
}

// The parent comes first, because the remembered position is local to the slot.
void Arrangement::Restore() const {
  for (const Place& place : places) {
    PutToken(place.token, place.slot);
    if (place.token) place.token->SetLocalPosition(place.localPosition);
  }
}

void Arrangement::Restore(Vec3 rest) const {
  for (const Place& place : places) {
    PutToken(place.token, place.slot);
    if (place.token) place.token->SetLocalPosition(rest);
  }
}

}  // namespace game
