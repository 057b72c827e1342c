/*
 * Copies a mesh's vertices and whole triangles, then answers ray and sphere tests on them through
 * a box tree. Cook clears the old data and checks every index it will use before copying, so a
 * failure leaves the mesh empty and the queries can index without range checks. The tree waits for
 * the first query on a non-empty mesh; Clear resets its flag, so each new cook leads to a new
 * tree.
 */
#include "engine/physics/CookedMesh.h"

#include "engine/physics/ShapeMath.h"
#include "engine/render/Mesh.h"

namespace engine {

std::string CookedMesh::Cook(const Mesh& mesh) {
  Clear();
  const size_t n = mesh.positions.size();
  // Leftover indices that make no full triangle are dropped: 8 indices leave 6, or two triangles.
  const size_t usable = mesh.indices.size() - mesh.indices.size() % 3;
  for (size_t i = 0; i < usable; ++i)
    if (mesh.indices[i] >= n)
      return "index " + std::to_string(mesh.indices[i]) + " at " + std::to_string(i) +
             " is outside the " + std::to_string(n) + " vertices";
  positions_ = mesh.positions;
  indices_.assign(mesh.indices.begin(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(usable));
  if (!positions_.empty()) {
    bounds_ = {positions_[0], positions_[0]};
    for (const glm::vec3& p : positions_) bounds_.Encapsulate(p);
  }
  return {};
}

void CookedMesh::Clear() {
  positions_.clear();
  indices_.clear();
  bounds_ = {};
  tree_.Clear();
  treeBuilt_ = false;
}

void CookedMesh::EnsureTree() const {
  if (treeBuilt_) return;
  treeBuilt_ = true;
  std::vector<Bounds> boxes(indices_.size() / 3);
  for (size_t t = 0; t < boxes.size(); ++t) {
    const glm::vec3& a = positions_[indices_[3 * t]];
    // The box starts at a corner rather than at a default box, which could pull the origin into
    // it.
    boxes[t] = {a, a};
    boxes[t].Encapsulate(positions_[indices_[3 * t + 1]]);
    boxes[t].Encapsulate(positions_[indices_[3 * t + 2]]);
  }
  tree_.Build(boxes, 4);
}

bool CookedMesh::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         ShapeHit& hit) const {
  if (indices_.empty()) return false;
  EnsureTree();
  bool found = false;
  tree_.Raycast(origin, AabbTree::InverseDirection(direction), maxDistance,
                [&](int tri, float& limit) {
                  const size_t t = static_cast<size_t>(tri);
                  const glm::vec3& a = positions_[indices_[3 * t]];
                  const glm::vec3& b = positions_[indices_[3 * t + 1]];
                  const glm::vec3& c = positions_[indices_[3 * t + 2]];
                  float d, u, v;
                  if (!ShapeMath::RayTriangleFront(origin, direction, a, b, c, d, u, v)) return;
                  // The tree may offer triangles in an order other than by distance, so each hit
                  // must beat the best so far. On a tie the first one found stays.
                  if (d > limit || (found && d >= hit.distance)) return;
                  found = true;
                  // Lowering the limit tells the tree that anything farther no longer matters:
                  // after a hit at 5, a triangle at 7 is refused.
                  limit = d;
                  hit.distance = d;
                  hit.triangleIndex = tri;
                  // Weights of a, b and c in that order, adding up to 1: u = 0.25 and v = 0.5
                  // leave 0.25 for a.
                  hit.barycentric = {1.0f - u - v, u, v};
                  hit.normal = glm::normalize(glm::cross(b - a, c - a));
                });
  return found;
}

bool CookedMesh::OverlapsSphere(const glm::mat4& m, const Bounds& localBox, const glm::vec3& centre,
                                float radius) const {
  if (indices_.empty()) return false;
  EnsureTree();
  bool any = false;
  const float r2 = radius * radius;
  tree_.Query(localBox, [&](int tri) {
    // The callback returns nothing to stop the query with, so after a match the remaining
    // triangles are just skipped.
    if (any) return;
    const size_t t = static_cast<size_t>(tri);
    // The corners go to world space because an uneven scale would turn the sphere into an
    // ellipsoid in local space, where one radius no longer describes it.
    const glm::vec3 a = glm::vec3(m * glm::vec4(positions_[indices_[3 * t]], 1.0f));
    const glm::vec3 b = glm::vec3(m * glm::vec4(positions_[indices_[3 * t + 1]], 1.0f));
    const glm::vec3 c = glm::vec3(m * glm::vec4(positions_[indices_[3 * t + 2]], 1.0f));
    const glm::vec3 q = ShapeMath::ClosestPointOnTriangle(centre, a, b, c);
    const glm::vec3 d = q - centre;
    if (glm::dot(d, d) <= r2) any = true;
  });
  return any;
}

}  // namespace engine
