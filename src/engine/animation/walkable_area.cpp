/*
 * Answers where walkers may stand and how they get from one point to another. The tests all go
 * over the edges of outline and holes through ForEachEdge. Contains decides on single points,
 * IsClear uses it to judge a straight line, and ShortestWay searches the points that such lines
 * connect.
 */
#include "engine/animation/walkable_area.h"

#include <queue>

#include "engine/base/lists.h"
#include "engine/content/describe.h"

namespace engine {
namespace {

constexpr float kEdgeWidth = 1e-3f;

}  // namespace

DESCRIBE(WalkableArea, Component, FIELDS(outline, holes));

template <class Visit>
void WalkableArea::ForEachEdge(Visit visit) const {
  const auto around = [&](const std::vector<Vec2>& ring) {
    // The remainder joins the last corner to the first, so rings are listed without repeating a
    // corner.
    for (size_t i = 0; i < ring.size(); ++i) visit(ring[i], ring[(i + 1) % ring.size()]);
  };
  around(outline);
  std::ranges::for_each(holes, around);
}

bool WalkableArea::Contains(Vec2 point) const {
  bool inside = false;
  // Each edge to the right of the point flips the answer. Within a hole, the hole's edges flip it
  // once more, back to outside.
  ForEachEdge([&](Vec2 a, Vec2 b) { inside ^= PassesRightOf(point, a, b); });
  return inside || Near(point, NearestOnEdge(point), kEdgeWidth);
}

Vec2 WalkableArea::NearestTo(Vec2 point) const { return Contains(point) ? point : NearestOnEdge(point); }

Vec2 WalkableArea::NearestOnEdge(Vec2 point) const {
  // Without any edges the point itself comes back, and Contains then counts it as inside.
  Vec2 nearest = outline.empty() ? point : outline.front();
  ForEachEdge([&](Vec2 a, Vec2 b) {
    const Vec2 foot = NearestOnSegment(point, a, b);
    if (glm::distance(point, foot) < glm::distance(point, nearest)) nearest = foot;
  });
  return nearest;
}

// Between two meetings with the edge a line is either wholly inside or wholly outside.
bool WalkableArea::IsClear(Vec2 from, Vec2 to) const {
  std::vector<float> cuts{0, 1};
  ForEachEdge([&](Vec2 a, Vec2 b) {
    const float slant = Cross(to - from, b - a);
    // Where the line meets the endless line through the edge, as a fraction of the way. From (0,
    // 0) to (4, 0), an edge from (1, -1) to (1, 1) gives 2 / 8 = 0.25. Cuts beyond the edge's ends
    // do no harm; they just add stretches to test.
    if (slant != 0) cuts.push_back(Clamp01(Cross(a - from, b - a) / slant));
  });
  std::ranges::sort(cuts);
  // One middle point speaks for a whole stretch. Equal cuts enclose nothing and are skipped.
  const auto strays = [&](float a, float b) { return a != b && !Contains(Lerp(from, to, (a + b) / 2)); };
  return std::ranges::adjacent_find(cuts, strays) == cuts.end();
}

// A shortest way bends only at corners, so this searches the graph of corners that see each other, from the goal back.
std::vector<Vec2> WalkableArea::ShortestWay(Vec2 from, Vec2 to) const {
  constexpr int kGoal = 0, kStart = 1;
  // Ends that lie off the area are moved onto it. Their order must match kGoal and kStart.
  std::vector<Vec2> points{NearestTo(to), NearestTo(from)};
  ForEachEdge([&](Vec2 corner, Vec2) { points.push_back(corner); });
  std::vector<float> cost(points.size(), INFINITY);
  std::vector<int> onward(points.size(), -1);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
  open.emplace(cost[kGoal] = 0, kGoal);

  while (!open.empty() && open.top().second != kStart) {
    const int here = open.top().second;
    open.pop();
    for (int other = 0; other < Count(points); ++other) {
      const float viaHere = cost[here] + glm::distance(points[here], points[other]);
      // The cost is compared first, as IsClear goes through all the edges. This also makes
      // outdated entries in `open` harmless: they improve nothing.
      if (viaHere >= cost[other] || !IsClear(points[here], points[other])) continue;
      onward[other] = here;
      open.emplace(cost[other] = viaHere, other);
    }
  }

  std::vector<Vec2> way;
  // A walker that stands off the area first goes to the nearest point on it. Searching from the
  // goal makes `onward` lead forwards, so the way needs no reversing.
  if (onward[kStart] >= 0 && points[kStart] != from) way.push_back(points[kStart]);
  for (int at = onward[kStart]; at >= 0; at = onward[at]) way.push_back(points[at]);
  return way;
}

}  // namespace engine
