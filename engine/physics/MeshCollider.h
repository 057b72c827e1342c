#pragma once
// The triangles of a mesh, in the object's local space. The collider keeps its own copy of the
// triangles, taken whenever a mesh is assigned (assigning the same mesh again takes it anew),
// so editing the mesh afterwards changes nothing until the next assignment. Rays hit front
// faces only. A collider without a mesh takes its MeshFilter's when it wakes.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/CookedMesh.h"
#include "engine/render/MeshSlot.h"

namespace engine {

class Mesh;
class SkinnedMeshRenderer;

class MeshCollider final : public Collider {
 public:
  // Read and kept for documents; every mesh collides as its triangles.
  bool convex = false;

  std::shared_ptr<Mesh> sharedMesh();
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // Bakes the renderer at its current blend-shape weights into this collider's own mesh and
  // takes that.
  void SetMeshFromSkinned(SkinnedMeshRenderer& renderer);
  int triangleCount() const { return cooked_.triangleCount(); }

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void UpdateWorld(WorldShape& shape) override;
  bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    ShapeHit& hit) const override;
  bool OverlapsSphereShape(const glm::vec3& centre, float radius) const override;

 private:
  void Cook();

  MeshSlot slot_;
  CookedMesh cooked_;
  unsigned cookedSlot_ = ~0u;
  std::shared_ptr<Mesh> baked_;
};

}  // namespace engine
