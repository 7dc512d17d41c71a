#include "engine/render/drawing.h"

#include "engine/host/machine.h"
#include "engine/render/texture.h"

namespace engine {

int Drawing::Batch::Level() const {
  const Vec2 size = texture->Size();
  const float sharpness = Machine::Quality() < 2 ? 0.5f : 1;
  return texture->LevelFor(sharpness * std::sqrt(coverage / (size.x * size.y)));
}

}  // namespace engine
