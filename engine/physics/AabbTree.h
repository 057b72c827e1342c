#pragma once
// A bounding-volume hierarchy over boxes given by index: built by median splits, refitted in
// place when boxes move.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

class AabbTree {
 public:
  struct Node {
    glm::vec3 min{0.0f};
    int index = 0;  // interior: the right child (the left one follows the node); leaf: first item
    glm::vec3 max{0.0f};
    int count = 0;  // items in a leaf, 0 for an interior node
  };

  void Build(const std::vector<Bounds>& boxes, int leafSize);
  // The same boxes (by index) at new places.
  void Refit(const std::vector<Bounds>& boxes);
  // One box at a new place: its leaf and the nodes above it.
  void Update(int item, const std::vector<Bounds>& boxes);
  void Clear();
  bool empty() const { return nodes_.empty(); }
  const std::vector<Node>& nodes() const { return nodes_; }

  // Visits the items whose box the ray enters within `maxDistance`, nearer boxes first. The
  // visitor is called as visit(item, limit) and may lower `limit` (a float&) to prune what lies
  // beyond a hit. `invDirection` is 1 / direction per axis (see InverseDirection).
  template <class Visit>
  void Raycast(const glm::vec3& origin, const glm::vec3& invDirection, float maxDistance,
               Visit&& visit) const;
  // Visits the items whose box overlaps `box`.
  template <class Visit>
  void Query(const Bounds& box, Visit&& visit) const;

  // 1 / d per axis; infinite along axes the ray runs parallel to (see Enter).
  static glm::vec3 InverseDirection(const glm::vec3& d);
  // Where the ray enters the box (0 when it starts inside), or a negative value when it misses
  // it before `maxDistance`. A ray parallel to an axis is inside that slab when its origin is,
  // bounds included, so a ray along a face still meets the box.
  static float Enter(const glm::vec3& min, const glm::vec3& max, const glm::vec3& origin,
                     const glm::vec3& invDirection, float maxDistance) {
    float enter = 0.0f, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
      if (std::isinf(invDirection[i])) {
        if (origin[i] < min[i] || origin[i] > max[i]) return -1.0f;
        continue;
      }
      float t0 = (min[i] - origin[i]) * invDirection[i];
      float t1 = (max[i] - origin[i]) * invDirection[i];
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      exit = std::min(exit, t1);
    }
    return enter <= exit ? enter : -1.0f;
  }

 private:
  int BuildRange(int first, int count, std::vector<glm::vec3>& centres, int leafSize);
  void FitNode(Node& n, const std::vector<Bounds>& boxes);

  std::vector<Node> nodes_;
  std::vector<int> items_;
  std::vector<int> parents_;  // per node, -1 at the root
  std::vector<int> leafOf_;   // per item
};

template <class Visit>
void AabbTree::Raycast(const glm::vec3& origin, const glm::vec3& inv, float maxDistance,
                       Visit&& visit) const {
  if (nodes_.empty()) return;
  float limit = maxDistance;
  struct Pending {
    int node;
    float enter;
  };
  Pending stack[64];
  int top = 0;
  const Node& root = nodes_[0];
  float e = Enter(root.min, root.max, origin, inv, limit);
  if (e < 0.0f) return;
  stack[top++] = {0, e};
  while (top > 0) {
    Pending p = stack[--top];
    if (p.enter > limit) continue;
    const Node* n = &nodes_[static_cast<size_t>(p.node)];
    for (;;) {
      if (n->count > 0) {
        for (int i = 0; i < n->count; ++i) visit(items_[static_cast<size_t>(n->index + i)], limit);
        break;
      }
      const int a = static_cast<int>(n - nodes_.data()) + 1, b = n->index;
      const Node& na = nodes_[static_cast<size_t>(a)];
      const Node& nb = nodes_[static_cast<size_t>(b)];
      float ea = Enter(na.min, na.max, origin, inv, limit);
      float eb = Enter(nb.min, nb.max, origin, inv, limit);
      if (ea < 0.0f && eb < 0.0f) break;
      if (ea < 0.0f) {
        n = &nb;
      } else if (eb < 0.0f) {
        n = &na;
      } else if (ea <= eb) {
        if (top < 64) stack[top++] = {b, eb};
        n = &na;
      } else {
        if (top < 64) stack[top++] = {a, ea};
        n = &nb;
      }
    }
  }
}

template <class Visit>
void AabbTree::Query(const Bounds& box, Visit&& visit) const {
  if (nodes_.empty()) return;
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const int i = stack[--top];
    const Node& n = nodes_[static_cast<size_t>(i)];
    if (n.min.x > box.max.x || n.max.x < box.min.x || n.min.y > box.max.y || n.max.y < box.min.y ||
        n.min.z > box.max.z || n.max.z < box.min.z)
      continue;
    if (n.count > 0) {
      for (int k = 0; k < n.count; ++k) visit(items_[static_cast<size_t>(n.index + k)]);
      continue;
    }
    if (top < 63) {
      stack[top++] = n.index;
      stack[top++] = i + 1;
    }
  }
}

}  // namespace engine
