#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Straight strokes through points, flat in the x-y plane.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  /// Otherwise the points are local to the object.
  bool inWorldSpace = false;
  bool closed = false;
  float width = 0.1f;
  Color color;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;
};

}  // namespace engine
