#pragma once

#include "core/game.h"

namespace game {

/// One field of a board. Nodes name each other by their places in the puzzle's list.
struct TqNode {
  Vec3 Position{0};
  /// Reachable in one step. A two-way link needs an entry on both sides.
  std::vector<int> neighbours;
  bool isLocked = false;

  // Left over from the last search.
  float gCost = 0;
  /// The length of the step by which it was reached, not an estimate of the way ahead.
  float hCost = 0;
  int parent = -1;
  int heapIndex = 0;

  float FCost() const { return gCost + hCost; }
  /// Positive when this node is to be searched first.
  int CompareTo(const TqNode& other) const;
};

struct TqPathFinder {
  /// The nodes to walk through, without the start and with the target.
  ///
  /// When the target cannot be reached there are none if `fullPath` is set. Otherwise the answer is every free node
  /// that can be reached, nearest first, so that a figure can still take a step.
  static std::vector<int> FindPath(std::vector<TqNode>& nodes, int startNodeIndex, int targetNodeIndex, bool fullPath);
};

}  // namespace game
