/*
 * An object counts as drawn hidden only when it has a sprite renderer and that renderer is
 * switched off.
 */
#include "desktop/progress/trackers/scene_progress.h"

#include "engine/render/sprite_renderer.h"

namespace game {

bool IsDrawnHidden(const Object& object) {
  const auto renderer = object.Get<SpriteRenderer>();
  return renderer && !renderer->Enabled();
}

}  // namespace game
