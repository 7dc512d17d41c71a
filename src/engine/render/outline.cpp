/*
 * Traces the sprites at or below an object, inactive ones included, and adds one closed line to a
 * sprite's own object for each traced path.
 */
#include "engine/render/outline.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void AddOutline(Object& object, Color color, float width) {
  for (const Ref<SpriteRenderer>& renderer : object.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    for (const std::vector<Vec2>& path : renderer->Outline()) {
      const Ref<LineRenderer> line = renderer->Owner().Add<LineRenderer>();
      for (const Vec2 point : path) line->points.push_back(WithZ(point, 0));
      line->closed = true;
      line->color = color;
      line->width = width;
      // One above the sprite's order as it is now, so that the line covers the sprite.
      line->order = renderer->order + 1;
    }
  }
}

}  // namespace engine
