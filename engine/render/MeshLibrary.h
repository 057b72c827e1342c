#pragma once
// Meshes by name (added by the game or tools), the procedural meshes that specs have built
// (shared by every renderer with an equal MeshSpec), and live keys for meshes made at run time.
#include <map>
#include <memory>
#include <string>

#include "engine/render/AssetTable.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary {
 public:
  static MeshLibrary& Global();

  // Under `name`; another mesh under a taken name is a SetupError.
  void Add(const std::string& name, std::shared_ptr<Mesh> mesh);
  std::shared_ptr<Mesh> Find(const std::string& name) const { return table_.Find(name); }
  std::string KeyOf(const std::shared_ptr<Mesh>& mesh);
  std::shared_ptr<Mesh> Resolve(const std::string& key) const { return table_.Resolve(key); }

  std::shared_ptr<Mesh> FindProcedural(const std::string& key) const;
  void AddProcedural(const std::string& key, std::shared_ptr<Mesh> mesh) {
    procedural_[key] = std::move(mesh);
  }
  void Clear();

 private:
  AssetTable<Mesh> table_;
  std::map<std::string, std::shared_ptr<Mesh>> procedural_;
};

}  // namespace engine
