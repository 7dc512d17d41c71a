/*
 * Draws a polyline as one flat quad per segment, and widens its bounds by half the stroke width so
 * that they hold the strokes and not just the points.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"

namespace engine {

DESCRIBE(LineRenderer, Renderer, FIELDS(points, inWorldSpace, closed, width, color));

Rect LineRenderer::LocalBounds() const {
  if (points.empty()) return {};
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec3 point : points) bounds = bounds.Including(inWorldSpace ? Owner().ToLocal(point) : point);
  return {bounds.min - width / 2, bounds.max + width / 2};
}

void LineRenderer::Draw(DrawList& list) const {
  if (inWorldSpace) list.SetTransform(Mat4(1));
  for (size_t i = closed ? 0 : 1; i < points.size(); ++i) {
    // Index 0 is reached only when closed, and wraps to the last point: three points give the
    // segments 2-0, 0-1 and 1-2.
    const Vec3 from = points[(i + points.size() - 1) % points.size()], to = points[i];
    const Vec3 side = Normalized(Vec3(from.y - to.y, to.x - from.x, 0)) * (width / 2);
    list.AddQuad(nullptr, {{{from - side, color}, {from + side, color}, {to + side, color}, {to - side, color}}});
  }
}

}  // namespace engine
