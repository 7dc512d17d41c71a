#include "engine/render/drawing.h"

#include <algorithm>

#include "engine/host/machine.h"
#include "engine/render/texture.h"

namespace engine {

Drawing::Vertex Between(const Drawing::Vertex& a, const Drawing::Vertex& b, float t) {
  const auto channel = [t](int from, int to) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); };
  return {a.position + (b.position - a.position) * t,
          {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
           channel(a.color.a, b.color.a)},
          a.uv + (b.uv - a.uv) * t};
}

namespace {

/// Whether the quad is a rectangle along the screen's sides that covers all of `area`, in a colour that hides what is
/// beneath.
bool Covers(const Drawing::Quad& quad, const Drawing::Area& area) {
  const auto [left, right] =
      std::ranges::minmax(quad, {}, [](const Drawing::Vertex& vertex) { return vertex.position.x; });
  const auto [top, bottom] =
      std::ranges::minmax(quad, {}, [](const Drawing::Vertex& vertex) { return vertex.position.y; });
  const Vec2 low{left.position.x, top.position.y}, high{right.position.x, bottom.position.y};
  constexpr float kNear = 0.01f;
  const auto near = [](float a, float b) { return std::abs(a - b) < kNear; };
  // The triangles share the diagonal 0-2, so the quad fills its bounds only where 0 and 2, and 1 and 3, are opposite
  // corners. An eighth of a clock fill is a triangle whose corners lie on its bounds too.
  const auto opposite = [&](const Drawing::Vertex& a, const Drawing::Vertex& b) {
    return !near(a.position.x, b.position.x) && !near(a.position.y, b.position.y);
  };
  return std::ranges::all_of(quad,
                             [&](const Drawing::Vertex& vertex) {
                               const Vec2 at = vertex.position;
                               return vertex.color.a == 255 && (near(at.x, low.x) || near(at.x, high.x)) &&
                                      (near(at.y, low.y) || near(at.y, high.y));
                             }) &&
         opposite(quad[0], quad[2]) && opposite(quad[1], quad[3]) && low.x <= static_cast<float>(area.x) &&
         low.y <= static_cast<float>(area.y) && high.x >= static_cast<float>(area.x + area.width) &&
         high.y >= static_cast<float>(area.y + area.height);
}

}  // namespace

size_t Drawing::FirstSeen(Area screen) const {
  for (size_t index = batches.size(); index-- > 0;) {
    const Batch& batch = batches[index];
    if (batch.texture || batch.blend != Blend::normal || batch.viewport != screen) continue;
    const auto first = quads.begin() + batch.firstQuad;
    if (std::any_of(first, first + batch.quadCount, [&](const Quad& quad) { return Covers(quad, screen); }))
      return index;
  }
  return 0;
}

int Drawing::Batch::Level() const {
  const Vec2 size = texture->Size();
  const float sharpness = Machine::Quality() < 2 ? 0.5f : 1;
  return texture->LevelFor(sharpness * std::sqrt(coverage / (size.x * size.y)));
}

}  // namespace engine
