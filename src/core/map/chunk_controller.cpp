/*
 * Lists the streamed sprites whose bounds reach into the chunk, and loads or unloads that list as
 * the chunk is shown or hidden. `state` remembers which came last, so repeating a Show or a Hide
 * does nothing.
 */
#include "core/map/chunk_controller.h"

#include "engine/render/sprite_renderer.h"

namespace game {

DESCRIBE_ENUM(ChunkController::State, Shown, Hidden);
DESCRIBE_RECORD(ChunkController::SpriteState, FIELDS(spriteAddressable, state, safe));
DESCRIBE(ChunkController, Component, FIELDS(sprites, objectParent, state), ACTIONS(AddVisibleObjects, Show, Hide));
DESCRIBE(TqSkipChunk, Component);

void ChunkController::OnCreate() {
  if (objectParent) AddVisibleObjects(objectParent);
}

void ChunkController::AddVisibleObjects(Ref<Object> parent) {
  sprites.clear();
  for (const Ref<SpriteAddressable>& sprite : parent->GetAllInChildren<SpriteAddressable>(Inactive::Include)) {
    // The enabled flag is taken now, and Show goes by it even if the component changes later.
    if (!sprite->Get<TqSkipChunk>() && Overlaps(*sprite)) sprites.push_back({sprite, sprite->Enabled()});
  }
}

bool ChunkController::Overlaps(SpriteAddressable& sprite) const {
  // Starts inside out, so that the first corner sets both ends.
  Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : sprite.LocalBounds().Corners()) {
    covered = covered.Including(Owner().ToLocal(sprite.Owner().ToWorld(WithZ(corner, 0))));
  }
  const Rect own = Get<SpriteRenderer>()->LocalBounds();
  // Touching counts: a sprite that ends at 3 overlaps a chunk that begins at 3.
  return glm::all(glm::lessThanEqual(glm::max(covered.min, own.min), glm::min(covered.max, own.max)));
}

void ChunkController::Show() {
  if (std::exchange(state, State::Shown) == State::Shown) return;
  for (const SpriteState& entry : sprites) {
    if (entry.state && entry.spriteAddressable) entry.spriteAddressable->LoadSprite(true);
  }
}

void ChunkController::Hide() {
  if (std::exchange(state, State::Hidden) == State::Hidden) return;
  for (SpriteState& entry : sprites) {
    // The exchange uses the mark up, so a spared sprite is unloaded by the Hide after the next
    // Show.
    if (!std::exchange(entry.safe, false) && entry.spriteAddressable)
      entry.spriteAddressable->UnloadSprite(true, false);
  }
}

void TqSkipChunk::OnStart() {
  if (const auto sprite = Get<SpriteAddressable>()) sprite->LoadSprite(true);
}

}  // namespace game
