#pragma once
// The materials of the game by name: palette entries and scene documents name them. Renderers
// serialize their materials as these names (or as live keys for unnamed run-time copies, see
// AssetTable), so documents and clones both resolve through here.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AssetTable.h"
#include "engine/render/Material.h"

namespace engine {

class GraphicsDevice;
struct MaterialDesc;

class MaterialLibrary {
 public:
  static MaterialLibrary& Global();

  // Under the material's name; another material under a taken name is a SetupError.
  void Add(std::shared_ptr<Material> material);
  // Builds and adds the described material; returns it.
  std::shared_ptr<Material> Define(const MaterialDesc& desc, GraphicsDevice* device = nullptr);
  std::shared_ptr<Material> Find(const std::string& name) const { return table_.Find(name); }
  // SetupError naming the material when it is missing.
  std::shared_ptr<Material> Get(const std::string& name) const;
  bool Has(const std::string& name) const { return table_.Has(name); }
  std::vector<std::string> Names() const { return table_.Names(); }

  std::string KeyOf(const std::shared_ptr<Material>& material);
  std::shared_ptr<Material> Resolve(const std::string& key) const { return table_.Resolve(key); }
  void Clear() { table_.Clear(); }

 private:
  AssetTable<Material> table_;
};

}  // namespace engine
