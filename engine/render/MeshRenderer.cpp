/*
 * Hands the mesh of the neighbouring MeshFilter to the scene pass, and explains a refusal with
 * Mesh::Validate.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/ScenePass.h"

namespace engine {

void MeshRenderer::Collect(ScenePass& pass) {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter) {
    ReportOnce("a MeshRenderer needs a MeshFilter on the same object");
    return;
  }
  const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
  // Silent, because the filter's slot has already logged a spec that could not be resolved.
  if (!mesh) return;
  if (!pass.AddMesh(transform().localToWorldMatrix(), *mesh, mesh->positions, mesh->normals,
                    mesh->bounds, sharedMaterials(), sortingOrder))
    ReportOnce("mesh \"" + mesh->name + "\" cannot be drawn: " + mesh->Validate());
}

}  // namespace engine
