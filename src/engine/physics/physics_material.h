#pragma once

#include "engine/content/asset.h"

namespace engine {

/// A surface. It is shared: a change reaches every collider and body that has it.
struct PhysicsMaterial : Asset {
  float friction = 0.4f;
  float bounciness = 0;
};

}  // namespace engine
