/*
 * Groups boxes into a binary tree so that rays and box queries can skip whole branches. Build
 * orders items_ by repeated median splits, lays nodes_ out with each parent directly before its
 * left child, records parents_ and leafOf_, and lets Refit compute the bounds. Refit and Update
 * change bounds only, never the splits, so they need the same box indices that Build was given.
 */
#include "engine/physics/AabbTree.h"

#include <cmath>
#include <limits>

namespace engine {

glm::vec3 AabbTree::InverseDirection(const glm::vec3& d) {
  glm::vec3 inv;
  // Components too small to invert sensibly become infinity, which Enter tests with isinf to
  // handle that axis by the origin alone. The cutoff also keeps 1 / d finite in a float.
  for (int i = 0; i < 3; ++i)
    inv[i] = std::fabs(d[i]) > 1e-30f ? 1.0f / d[i] : std::numeric_limits<float>::infinity();
  return inv;
}

void AabbTree::Clear() {
  nodes_.clear();
  items_.clear();
  parents_.clear();
  leafOf_.clear();
}

void AabbTree::Build(const std::vector<Bounds>& boxes, int leafSize) {
  Clear();
  if (boxes.empty()) return;
  const int n = static_cast<int>(boxes.size());
  items_.resize(boxes.size());
  std::vector<glm::vec3> centres(boxes.size());
  for (int i = 0; i < n; ++i) {
    items_[static_cast<size_t>(i)] = i;
    centres[static_cast<size_t>(i)] = boxes[static_cast<size_t>(i)].center();
  }
  nodes_.reserve(static_cast<size_t>(2 * n / std::max(leafSize, 1) + 2));
  BuildRange(0, n, centres, std::max(leafSize, 1));
  parents_.assign(nodes_.size(), -1);
  leafOf_.assign(boxes.size(), 0);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (node.count > 0) {
      for (int k = 0; k < node.count; ++k)
        leafOf_[static_cast<size_t>(items_[static_cast<size_t>(node.index + k)])] =
            static_cast<int>(i);
    } else {
      parents_[i + 1] = static_cast<int>(i);
      parents_[static_cast<size_t>(node.index)] = static_cast<int>(i);
    }
  }
  Refit(boxes);
}

// Refits the item's whole leaf, so the bounds can shrink as well as grow, then rejoins both
// children at each ancestor up to the root, whose parent is -1.
void AabbTree::Update(int item, const std::vector<Bounds>& boxes) {
  int i = leafOf_[static_cast<size_t>(item)];
  FitNode(nodes_[static_cast<size_t>(i)], boxes);
  for (i = parents_[static_cast<size_t>(i)]; i >= 0; i = parents_[static_cast<size_t>(i)]) {
    Node& n = nodes_[static_cast<size_t>(i)];
    const Node& a = nodes_[static_cast<size_t>(i) + 1];
    const Node& b = nodes_[static_cast<size_t>(n.index)];
    n.min = glm::min(a.min, b.min);
    n.max = glm::max(a.max, b.max);
  }
}

// Appends the subtree for items_[first, first + count) and returns its node index. Five items with
// leafSize 2 give root 0, leaf 1 with two items, and node 2 with leaves 3 and 4; the root stores 2
// as its right child.
int AabbTree::BuildRange(int first, int count, std::vector<glm::vec3>& centres, int leafSize) {
  // Nodes are reached by index, not by a held reference, because the recursive calls append to
  // nodes_ and may move it.
  const int self = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  if (count <= leafSize) {
    nodes_[static_cast<size_t>(self)].index = first;
    nodes_[static_cast<size_t>(self)].count = count;
    return self;
  }
  // Split at the median of the centres along the axis they spread most on.
  glm::vec3 lo(centres[static_cast<size_t>(items_[static_cast<size_t>(first)])]), hi(lo);
  for (int i = first; i < first + count; ++i) {
    const glm::vec3& c = centres[static_cast<size_t>(items_[static_cast<size_t>(i)])];
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  const glm::vec3 spread = hi - lo;
  const int axis =
      spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  // count is at least 2 here, so neither half is empty; a count of 0 can therefore mark interior
  // nodes.
  const int half = count / 2;
  auto begin = items_.begin() + first;
  // Only partitions around the median, which is cheaper than a full sort and enough for the split.
  std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
    return centres[static_cast<size_t>(a)][axis] < centres[static_cast<size_t>(b)][axis];
  });
  // The left half must be built first: its root then lands at self + 1, where the traversals look
  // for it.
  BuildRange(first, half, centres, leafSize);
  const int right = BuildRange(first + half, count - half, centres, leafSize);
  nodes_[static_cast<size_t>(self)].index = right;
  return self;
}

// Starts from the first item's box, so the leaf must hold at least one item.
void AabbTree::FitNode(Node& n, const std::vector<Bounds>& boxes) {
  const Bounds& b0 = boxes[static_cast<size_t>(items_[static_cast<size_t>(n.index)])];
  n.min = b0.min;
  n.max = b0.max;
  for (int k = 0; k < n.count; ++k) {
    const int item = items_[static_cast<size_t>(n.index + k)];
    const Bounds& b = boxes[static_cast<size_t>(item)];
    n.min = glm::min(n.min, b.min);
    n.max = glm::max(n.max, b.max);
  }
}

void AabbTree::Refit(const std::vector<Bounds>& boxes) {
  // Children come after their parent, so a backward pass sees them fitted first.
  for (size_t i = nodes_.size(); i-- > 0;) {
    Node& n = nodes_[i];
    if (n.count > 0) {
      FitNode(n, boxes);
      continue;
    }
    const Node& a = nodes_[i + 1];
    const Node& b = nodes_[static_cast<size_t>(n.index)];
    n.min = glm::min(a.min, b.min);
    n.max = glm::max(a.max, b.max);
  }
}

}  // namespace engine
