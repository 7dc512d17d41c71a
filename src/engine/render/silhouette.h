// The shapes that a picture's visible pixels make.
#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// A closed path around each island of visible pixels, ignoring holes and specks.
/// Points are fractions of the bitmap's size, from its bottom-left corner.
std::vector<std::vector<Vec2>> TraceSilhouette(const Bitmap& bitmap);

/// The smallest convex polygon that holds all the points, counter-clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace engine
