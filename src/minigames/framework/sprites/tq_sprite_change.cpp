/*
 * Remembers the sprite shown at creation so that later swaps can be undone; without a renderer
 * nothing changes, and without a first sprite the revert does nothing.
 */
#include "minigames/framework/sprites/tq_sprite_change.h"

#include "engine/render/sprite_renderer.h"

namespace game {

DESCRIBE(TqSpriteChange, Component, ACTIONS(ChangeSprite, RevertToOriginalSprite));

void TqSpriteChange::OnCreate() {
  if (Get<SpriteRenderer>()) originalSprite = Get<SpriteRenderer>()->sprite;
}

void TqSpriteChange::ChangeSprite(const std::shared_ptr<Sprite>& sp) const {
  if (Get<SpriteRenderer>()) Get<SpriteRenderer>()->sprite = sp;
}

void TqSpriteChange::RevertToOriginalSprite() const {
  if (originalSprite) ChangeSprite(originalSprite);
}

}  // namespace game
