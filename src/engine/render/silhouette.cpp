/*
 * Turns a bitmap's alpha into polygons. Cells are scanned from the bottom row up, and a tracer
 * walks the pixel edges from each bottom edge that no path has covered yet. The closed path is
 * then dropped if it is a hole or a speck, simplified, and scaled to fractions of the bitmap. The
 * convex hull is separate and works on any points.
 */
#include "engine/render/silhouette.h"

namespace engine {
namespace {

using Cell = glm::ivec2;
using Path = std::vector<Vec2>;

constexpr uint8_t kVisibleAlpha = 96;
constexpr float kSmallestIsland = 4;  ///< Square pixels.
constexpr float kTolerance = 0.9f;    ///< Pixels: just enough to smooth a staircase.

// The shoelace sum: positive for a counter-clockwise path, negative for a clockwise one. A path
// that repeats its first point at the end gives the same area.
float SignedArea(const Path& path) {
  float twice = 0;
  for (size_t i = 0; i < path.size(); ++i) twice += Cross(path[i], path[(i + 1) % path.size()]);
  return twice / 2;
}

/// Adds the points after the first that are needed to stay within the tolerance.
void Simplify(std::span<const Vec2> points, Path& kept) {
  const Vec2 from = points.front(), along = points.back() - from;
  const float length = glm::length(along);
  const auto distance = [&](Vec2 point) {
    // A closed path starts and ends at one point, which gives no line to measure from, so distance
    // to that point is used.
    return length > 0 ? std::abs(Cross(along, point - from)) / length : glm::length(point - from);
  };
  const auto farthest = std::ranges::max_element(points, {}, distance);
  // A staircase of single pixels at 45 degrees strays about 0.71 from its diagonal, so its steps
  // go.
  if (distance(*farthest) <= kTolerance) {
    kept.push_back(points.back());
    return;
  }
  // The halves share the farthest point. It is kept once, since a call adds its last point but
  // never its first.
  Simplify({points.begin(), farthest + 1}, kept);
  Simplify({farthest, points.end()}, kept);
}

/// Walks along pixel edges, y up, with the visible pixels on its left.
class Tracer {
 public:
  explicit Tracer(const Bitmap& bitmap) : bitmap(bitmap), bottomWalked(bitmap.pixels.size()) {}

  bool StartsNewPath(Cell cell) const {
    return Visible(cell) && !Visible(cell - Cell(0, 1)) && !bottomWalked[Index(cell)];
  }

  /// The corners of the path that begins along a cell's bottom edge; the last is the first again.
  Path Walk(Cell start) {
    Path path{start};
    Cell at = start, heading(1, 0);
    do {
      // Only bottom edges are marked, as paths begin nowhere else. Without the mark, a later cell
      // on the same edge would start the path again.
      if (heading.x > 0) bottomWalked[Index(at)] = true;
      at += heading;
      const Cell left(-heading.y, heading.x);
      const auto visibleAhead = [&](Cell side) { return Visible(at + (heading + side - 1) / 2); };
      // Turning left is tried first, so pixels that touch only at a corner become separate
      // islands.
      const Cell next = !visibleAhead(left) ? left : visibleAhead(-left) ? -left : heading;
      if (next != heading || at == start) path.emplace_back(at);
      heading = next;
    } while (at != start || heading.x <= 0);
    return path;
  }

 private:
  // Cells count rows from the bottom, the bitmap from the top: in one 10 pixels high, y = 0 is row
  // 9.
  size_t Index(Cell cell) const { return static_cast<size_t>(bitmap.height - 1 - cell.y) * bitmap.width + cell.x; }

  bool Visible(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < bitmap.width && cell.y < bitmap.height &&
           bitmap.pixels[Index(cell)].a >= kVisibleAlpha;
  }

  const Bitmap& bitmap;
  std::vector<bool> bottomWalked;
};

}  // namespace

std::vector<Path> TraceSilhouette(const Bitmap& bitmap) {
  std::vector<Path> islands;
  Tracer tracer(bitmap);
  for (Cell cell(0, 0); cell.y < bitmap.height; ++cell.y) {
    for (cell.x = 0; cell.x < bitmap.width; ++cell.x) {
      if (!tracer.StartsNewPath(cell)) continue;
      const Path corners = tracer.Walk(cell);
      if (SignedArea(corners) < kSmallestIsland) continue;  // A hole's area is negative.
      Path simple;
      Simplify(corners, simple);
      // Too few points for a polygon, so all corners are kept but the first, which the last
      // repeats.
      if (simple.size() < 3) simple.assign(corners.begin() + 1, corners.end());
      for (Vec2& point : simple) point /= Vec2(bitmap.width, bitmap.height);
      islands.push_back(std::move(simple));
    }
  }
  return islands;
}

// Sorts the points by x, then y, and builds the lower half of the hull from left to right and the
// upper half on the way back.
Path ConvexHull(Path points) {
  if (points.size() < 3) return points;
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Path hull;
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      // Drops points that make a right turn or lie on a straight line. Counting from `start` keeps
      // the second half from eating into the first.
      while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of each half is the first of the other.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

}  // namespace engine
