/*
 * Turns a shared mesh and this renderer's blend-shape weights into vertices for drawing and
 * baking. Changes only mark the result stale; Deform rebuilds it at the next request, so several
 * weight changes between two requests cost one rebuild. Deform starts with SyncToMesh, which
 * notices a swapped mesh by the slot's revision and resizes the weights to fit. With no weight
 * other than 0 nothing is copied, and the getters hand out the mesh's own arrays.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/ScenePass.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  slot_.Set(std::move(mesh));
  SyncToMesh();
}

void SkinnedMeshRenderer::SetMeshSpec(const MeshSpec& spec) {
  slot_.SetSpec(spec);
  SyncToMesh();
}

void SkinnedMeshRenderer::SyncToMesh() {
  const Mesh* mesh = slot_.Get(*this).get();
  if (slot_.revision() == seenRevision_) return;
  seenRevision_ = slot_.revision();
  // Weights read from a document before the mesh was known are kept; missing ones are 0.
  if (mesh) weights_.resize(mesh->blendShapes.size(), 0.0f);
  // Set for a null mesh as well, so that the next Deform drops the vertices of the mesh that was
  // there before.
  dirty_ = true;
}

int SkinnedMeshRenderer::blendShapeCount() {
  SyncToMesh();
  const Mesh* mesh = slot_.Get(*this).get();
  return mesh ? mesh->blendShapeCount() : 0;
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* what) {
  if (index >= 0 && index < blendShapeCount()) return true;
  Log::Error(DebugName() + ": " + what + " blend shape " + std::to_string(index) +
             " is out of range (the mesh has " + std::to_string(blendShapeCount()) + ")");
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) {
  return CheckIndex(index, "GetBlendShapeWeight:") ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!CheckIndex(index, "SetBlendShapeWeight:")) return;
  float& w = weights_[static_cast<size_t>(index)];
  if (w != weight) {
    w = weight;
    dirty_ = true;
  }
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& shapeName) {
  const Mesh* mesh = slot_.Get(*this).get();
  return mesh ? mesh->GetBlendShapeIndex(shapeName) : -1;
}

void SkinnedMeshRenderer::Deform() {
  SyncToMesh();
  if (!dirty_) return;
  dirty_ = false;
  const Mesh* mesh = slot_.Get(*this).get();
  if (!mesh) {
    // Without a mesh the getters still have to return a reference, so these emptied arrays are the
    // answer.
    positions_.clear();
    normals_.clear();
    bounds_ = {};
    deformed_ = true;
    return;
  }
  bool any = false;
  for (float w : weights_) any |= w != 0.0f;
  // Decides which arrays the getters return. When it turns false, positions_ and normals_ may
  // still hold an older deformation, which must not be read.
  deformed_ = any;
  if (!any) {
    bounds_ = mesh->bounds;
    return;
  }
  positions_.assign(mesh->positions.begin(), mesh->positions.end());
  normals_.assign(mesh->normals.begin(), mesh->normals.end());
  bool normalsMoved = false;
  for (size_t s = 0; s < mesh->blendShapes.size() && s < weights_.size(); ++s) {
    // 50 adds half of each delta, 150 one and a half times it, and -100 subtracts it.
    const float k = weights_[s] / 100.0f;
    if (k == 0.0f) continue;
    const BlendShape& shape = mesh->blendShapes[s];
    // The loops below index the deltas by vertex count, so a shape of another size is reported and
    // left out while the other shapes still apply. Empty normal deltas are allowed and leave the
    // normals alone.
    if (shape.deltaPositions.size() != positions_.size() ||
        (!shape.deltaNormals.empty() && shape.deltaNormals.size() != normals_.size())) {
      ReportOnce("mesh \"" + mesh->name + "\": " + mesh->Validate());
      continue;
    }
    for (size_t i = 0; i < positions_.size(); ++i) positions_[i] += k * shape.deltaPositions[i];
    if (!shape.deltaNormals.empty()) {
      normalsMoved = true;
      for (size_t i = 0; i < normals_.size(); ++i) normals_[i] += k * shape.deltaNormals[i];
    }
  }
  if (normalsMoved)
    for (glm::vec3& n : normals_) {
      // Adding deltas changes a normal's length. One that cancelled out to almost nothing is kept
      // as it is, to avoid dividing by zero.
      float len = glm::length(n);
      if (len > 1e-12f) n /= len;
    }
  if (positions_.empty()) {
    bounds_ = {};
  } else {
    bounds_ = {positions_[0], positions_[0]};
    for (const glm::vec3& p : positions_) bounds_.Encapsulate(p);
  }
}

const std::vector<glm::vec3>& SkinnedMeshRenderer::DeformedPositions() {
  Deform();
  const Mesh* mesh = slot_.Get(*this).get();
  return deformed_ || !mesh ? positions_ : mesh->positions;
}

const std::vector<glm::vec3>& SkinnedMeshRenderer::DeformedNormals() {
  Deform();
  const Mesh* mesh = slot_.Get(*this).get();
  return deformed_ || !mesh ? normals_ : mesh->normals;
}

Bounds SkinnedMeshRenderer::localBounds() {
  Deform();
  return bounds_;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
  const Mesh* mesh = slot_.Get(*this).get();
  if (!mesh) {
    out.Clear();
    return;
  }
  out.name = mesh->name;
  out.positions = DeformedPositions();
  out.normals = DeformedNormals();
  out.uvs = mesh->uvs;
  out.colors = mesh->colors;
  out.indices = mesh->indices;
  out.subMeshes = mesh->subMeshes;
  out.blendShapes.clear();
  out.bounds = localBounds();
}

void SkinnedMeshRenderer::Reflect(FieldVisitor& v) {
  Renderer::Reflect(v);
  slot_.Reflect(v, "mesh");
  Visit(v, "blendShapeWeights", weights_);
  dirty_ = true;
}

void SkinnedMeshRenderer::Collect(ScenePass& pass) {
  const Mesh* mesh = slot_.Get(*this).get();
  if (!mesh) return;
  const auto& positions = DeformedPositions();
  const auto& normals = DeformedNormals();
  // bounds_ is read directly because DeformedPositions has just refreshed it; before that call it
  // could belong to older weights.
  if (!pass.AddMesh(transform().localToWorldMatrix(), *mesh, positions, normals, bounds_,
                    sharedMaterials(), sortingOrder))
    ReportOnce("mesh \"" + mesh->name + "\" cannot be drawn: " + mesh->Validate());
}

}  // namespace engine
