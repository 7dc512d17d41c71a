#pragma once

#include "engine/render/drawing.h"

namespace engine {

/// Draws in software what a graphics card would: the same fill rule, filtering and blending.
Bitmap Rasterise(const Drawing& drawing, int width, int height);

}  // namespace engine
