/*
 * Searches a board for a way between two nodes. The node that compares first leaves the heap and
 * spreads to its neighbours until the target comes out, and the way is then read back through the
 * parents. The heap holds pointers into the caller's list, so that list must not be resized during
 * a search.
 */
#include "minigames/framework/paths/tq_path_finder.h"

#include "minigames/framework/paths/tq_heap.h"

namespace game {
namespace {

std::vector<int> Retrace(const std::vector<TqNode>& nodes, int start, int target) {
  std::vector<int> path;
  // The start is left out, and a target equal to the start gives an empty path.
  for (int index = target; index != start; index = nodes[index].parent) path.push_back(index);
  std::ranges::reverse(path);
  return path;
}

/// A node that is waiting already keeps its place in the heap, even when its cost drops.
void Reach(TqNode& next, const TqNode& from, int fromIndex, TqHeap<TqNode>& open) {
  const float step = glm::distance(from.Position, next.Position);
  const bool isWaiting = open.Contains(next);
  if (isWaiting && from.gCost + step >= next.gCost) return;
  next.gCost = from.gCost + step;
  next.hCost = step;
  next.parent = fromIndex;
  if (!isWaiting) open.Add(next);
}

}  // namespace

int TqNode::CompareTo(const TqNode& other) const {
  // The other node stands on the left, so the lower cost wins: 3 against 5 compares 5 with 3 and
  // gives 1.
  const auto order = std::pair(other.FCost(), other.hCost) <=> std::pair(FCost(), hCost);
  return order > 0 ? 1 : order < 0 ? -1 : 0;
}

std::vector<int> TqPathFinder::FindPath(std::vector<TqNode>& nodes, int startNodeIndex, int targetNodeIndex,
                                        bool fullPath) {
  std::vector<int> visited;
  std::vector<bool> closed(nodes.size());
  TqHeap<TqNode> open;
  open.Add(nodes.at(startNodeIndex));
  while (open.Count() > 0) {
    const TqNode& current = open.RemoveFirst();
    const int index = static_cast<int>(&current - nodes.data());
    closed[index] = true;
    // A locked node is closed without spreading, so a locked target is never reached, nor is
    // anything from a locked start.
    if (current.isLocked) continue;
    if (index == targetNodeIndex) return Retrace(nodes, startNodeIndex, targetNodeIndex);
    if (index != startNodeIndex && !fullPath) visited.push_back(index);
    for (const int next : current.neighbours) {
      if (!closed.at(next)) Reach(nodes[next], current, index, open);
    }
  }
  return visited;
}

}  // namespace game
