#pragma once
// A renderer of a shared mesh deformed by this renderer's own blend-shape weights. Weights
// are per renderer (serialized as "blendShapeWeights"), in the mesh's units: 0 rest, 100 the
// full shape; they are not clamped. The deformed vertices are rebuilt only after a change.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshSlot.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh() { return slot_.Get(*this); }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  const MeshSpec& meshSpec() const { return slot_.spec(); }
  void SetMeshSpec(const MeshSpec& spec);

  // An index outside the mesh's blend shapes logs an error; the getter then returns 0.
  float GetBlendShapeWeight(int index);
  void SetBlendShapeWeight(int index, float weight);
  int GetBlendShapeIndex(const std::string& shapeName);
  int blendShapeCount();

  // The mesh as drawn now, in local space (no transform scale), without blend shapes.
  void BakeMesh(Mesh& out);
  // The deformed vertices (the shared mesh's own when every weight is 0).
  const std::vector<glm::vec3>& DeformedPositions();
  const std::vector<glm::vec3>& DeformedNormals();
  Bounds localBounds();

  void Reflect(FieldVisitor& v) override;
  void Collect(ScenePass& pass) override;

 private:
  bool CheckIndex(int index, const char* what);
  void SyncToMesh();
  void Deform();

  MeshSlot slot_;
  std::vector<float> weights_;
  unsigned seenRevision_ = ~0u;
  bool dirty_ = true;
  bool deformed_ = false;  // positions_ / normals_ hold a deformation
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> normals_;
  Bounds bounds_;
};

}  // namespace engine
