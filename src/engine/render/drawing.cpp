#include "engine/render/drawing.h"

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

int Drawing::Batch::Level() const {
  const Vec2 size = texture->Size();
  const float sharpness = Machine::Quality() < 2 ? 0.5f : 1;
  return texture->LevelFor(sharpness * std::sqrt(coverage / (size.x * size.y)));
}

}  // namespace engine
