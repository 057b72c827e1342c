/*
 * Wraps an asset table of materials, adding null checks and errors that name the missing material.
 * Define builds a description and registers the result through Add.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/render/MaterialDesc.h"

namespace engine {

MaterialLibrary& MaterialLibrary::Global() {
  static MaterialLibrary library;
  return library;
}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
  if (!material) throw SetupError("MaterialLibrary: cannot add a null material");
  // Copied before the call, because the same call moves material away and its name could no longer
  // be read through it.
  const std::string name = material->name;
  table_.Add(name, std::move(material), "material");
}

std::shared_ptr<Material> MaterialLibrary::Define(const MaterialDesc& desc,
                                                  GraphicsDevice* device) {
  auto m = desc.Build(device);
  Add(m);
  return m;
}

std::shared_ptr<Material> MaterialLibrary::Get(const std::string& name) const {
  auto m = table_.Find(name);
  if (!m) throw SetupError("material \"" + name + "\" is not in the material library");
  return m;
}

std::string MaterialLibrary::KeyOf(const std::shared_ptr<Material>& material) {
  // The null test comes first because the name is read through the pointer.
  return material ? table_.KeyOf(material, material->name) : std::string();
}

}  // namespace engine
