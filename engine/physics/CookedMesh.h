#pragma once
// A mesh collider's own copy of its triangles, in the mesh's local space, with a hierarchy over
// them that is built at the first query after cooking. Only front faces are solid: a face
// counts from the side its winding's normal cross(b - a, c - a) points to, so a ray that
// starts inside a closed mesh passes out through it.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/physics/AabbTree.h"
#include "engine/physics/ShapeHit.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh;

class CookedMesh {
 public:
  // Copies the mesh's triangles. Returns an error (empty when none) when an index lies outside
  // the vertices; the cooked mesh is then empty.
  std::string Cook(const Mesh& mesh);
  void Clear();
  bool empty() const { return indices_.empty(); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  const Bounds& bounds() const { return bounds_; }

  // A local-space ray: `direction` need not be unit; distances are in its units. Fills
  // distance, triangleIndex, barycentric and the local face normal (unit).
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               ShapeHit& hit) const;
  // Whether any triangle, placed in the world by `localToWorld`, comes within `radius` of the
  // world point `centre`. `localBox` bounds the sphere in local space.
  bool OverlapsSphere(const glm::mat4& localToWorld, const Bounds& localBox,
                      const glm::vec3& centre, float radius) const;

 private:
  void EnsureTree() const;

  std::vector<glm::vec3> positions_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  mutable AabbTree tree_;
  mutable bool treeBuilt_ = false;
};

}  // namespace engine
