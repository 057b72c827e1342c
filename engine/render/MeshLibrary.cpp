/*
 * Keeps the program-wide tables through which specs share meshes: an AssetTable for named and
 * run-time meshes, and a map from text key to mesh for procedural ones.
 */
#include "engine/render/MeshLibrary.h"

namespace engine {

MeshLibrary& MeshLibrary::Global() {
  static MeshLibrary library;
  return library;
}

void MeshLibrary::Add(const std::string& name, std::shared_ptr<Mesh> mesh) {
  if (!mesh) throw SetupError("MeshLibrary: cannot add a null mesh as \"" + name + "\"");
  table_.Add(name, std::move(mesh), "mesh");
}

std::string MeshLibrary::KeyOf(const std::shared_ptr<Mesh>& mesh) {
  return mesh ? table_.KeyOf(mesh, mesh->name) : std::string();
}

// Null means not built yet; MeshSpec::Resolve then builds the mesh and adds it.
std::shared_ptr<Mesh> MeshLibrary::FindProcedural(const std::string& key) const {
  auto it = procedural_.find(key);
  return it == procedural_.end() ? nullptr : it->second;
}

void MeshLibrary::Clear() {
  table_.Clear();
  procedural_.clear();
}

}  // namespace engine
