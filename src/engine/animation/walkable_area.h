#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Where walkers may go: a polygon on the ground, given as world x and z, less any holes.
class WalkableArea : public Component {
 public:
  std::vector<Vec2> outline;
  std::vector<std::vector<Vec2>> holes;

  /// The edge counts as inside.
  bool Contains(Vec2 point) const;
  Vec2 NearestTo(Vec2 point) const;
  /// The corners of the shortest way, ending at the walkable point nearest to `to`; empty when there is no way.
  std::vector<Vec2> ShortestWay(Vec2 from, Vec2 to) const;

 private:
  template <class Visit>
  void ForEachEdge(Visit visit) const;
  Vec2 NearestOnEdge(Vec2 point) const;
  bool IsClear(Vec2 from, Vec2 to) const;
};

}  // namespace engine
