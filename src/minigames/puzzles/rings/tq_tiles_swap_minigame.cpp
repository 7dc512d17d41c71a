/*
 * Keeps the tiles of each ring as a list ordered by place, and runs the finishing events once
 * every ring holds its own colour. A button exchanges the entries at two places at once, and the
 * result is judged without waiting for the glide. A turn works the other way round: the objects
 * move first, and the lists are shifted when the time is up. The flag blocked turns away further
 * calls meanwhile, and for good if a ring lacks a tile.
 */
#include "minigames/puzzles/rings/tq_tiles_swap_minigame.h"

#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

DESCRIBE_RECORD(TqTilesSwapMinigame::TileColored, FIELDS(tile, tileVA, color));
DESCRIBE_RECORD(TqTilesSwapMinigame::TilesGroup, FIELDS(groupColor, circle, group));
DESCRIBE_RECORD(TqTilesSwapMinigame::TileIdentifier, FIELDS(group, tile));
DESCRIBE_RECORD(TqTilesSwapMinigame::SwitchButtons, FIELDS(button, first, second));
DESCRIBE(TqTilesSwapMinigame, Component, FIELDS(group, buttons, swapDuration, rotationDuration, onFinish),
         ACTIONS(TrySwap, RotateCircles));

bool TqTilesSwapMinigame::TilesGroup::IsRight() const {
  // The place within the ring does not count, so a turn of the rings cannot change the result. A
  // ring without entries is right.
  return std::ranges::all_of(group, [this](const TileColored& entry) { return entry.color == groupColor; });
}

void TqTilesSwapMinigame::OnStart() {
  blocked = std::ranges::any_of(
      group, [](const TilesGroup& ring) { return std::ranges::count(ring.group, nullptr, &TileColored::tile) > 0; });
  if (blocked) LogError("TQ: {} has a ring that lacks a tile", Whereabouts());
}

TqTilesSwapMinigame::TileColored* TqTilesSwapMinigame::TileAt(TileIdentifier place) {
  const bool exists = HasIndex(group, place.group) && HasIndex(group[place.group].group, place.tile);
  return exists ? &group[place.group].group[place.tile] : nullptr;
}

void TqTilesSwapMinigame::TrySwap(Ref<Object> button) {
  const auto pressed = std::ranges::find(buttons, button, &SwitchButtons::button);
  if (blocked || pressed == buttons.end()) return;
  TileColored *first = TileAt(pressed->first), *second = TileAt(pressed->second);
  if (!first || !second) return LogError("TQ: {} has a button for a place that does not exist", Whereabouts());

  StartRoutine(AnimateSwap(first->tile, second->tile));
  ExchangePositions(first->tileVA, second->tileVA);
  // Whole entries change places, so the colour travels with its tile. The routine above holds its
  // own references and still moves the same two objects.
  std::swap(*first, *second);
  if (std::ranges::all_of(group, &TilesGroup::IsRight)) RunEvents(onFinish);
  CheckGlows();
}

Routine TqTilesSwapMinigame::AnimateSwap(Ref<Object> one, Ref<Object> other) {
  SetBlocked(true);
  co_await GlideAcross(one, other, swapDuration, {});
  SetBlocked(false);
}

void TqTilesSwapMinigame::RotateCircles() {
  if (blocked) return;
  SetBlocked(true);
  for (const TilesGroup& ring : group) {
    std::vector<Vec3> places;
    // All places are read before any routine of this ring starts, since a tile already on its way
    // would give a wrong target. With four tiles, the one at 3 goes to (3 + 1) % 4 = 0.
    for (const TileColored& entry : ring.group) places.push_back(entry.tile->LocalPosition());
    for (int i = 0; i < Count(places); ++i)
      StartRoutine(Move(ring.group[i].tile, places[(i + 1) % Count(places)], ring.circle));
  }
  StartRoutine(WaitChange());
}

/// To the next place, with one clockwise spin that the ring's picture shares. Both end upright.
Routine TqTilesSwapMinigame::Move(Ref<Object> tile, Vec3 target, Ref<Object> circle) {
  blocked = true;
  const Vec3 start = tile->LocalPosition(), startAngles = tile->LocalAngles();
  const auto show = [&](Vec3 position, Vec3 angles) {
    tile->SetLocalPosition(position);
    tile->SetLocalAngles(angles);
    if (circle) circle->SetLocalAngles(angles);
  };
  // Subtracting makes the spin clockwise: at t = 0.25 the angle is 90 degrees below its start.
  co_await Over(rotationDuration, [&](float t) { show(Lerp(start, target, t), startAngles - Vec3(0, 0, 360 * t)); },
                {.fromZero = true, .skipInstant = true});
  show(target, Vec3(0));
  blocked = false;
}

Routine TqTilesSwapMinigame::WaitChange() {
  co_await Seconds(rotationDuration);
  BlockInput(false);
  for (TilesGroup& ring : group) {
    // The last entry comes to the front, {A, B, C} becoming {C, A, B}, which matches the move of
    // each tile to the place after its own.
    if (!ring.group.empty()) std::ranges::rotate(ring.group, ring.group.end() - 1);
  }
}

void TqTilesSwapMinigame::CheckGlows() const {
  for (const TilesGroup& ring : group) {
    for (const TileColored& entry : ring.group) {
      if (entry.tile->ChildCount() > 0) entry.tile->Child(0)->SetActive(ring.IsRight());
    }
  }
}

void TqTilesSwapMinigame::SetBlocked(bool on) {
  blocked = on;
  BlockInput(on);
}

}  // namespace game
