/*
 * Converts between material descriptions and live materials: Build sets the described properties
 * on a new material, and Of sorts a material's properties back into the three typed lists.
 */
#include "engine/render/MaterialDesc.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> MaterialDesc::Build(GraphicsDevice* device) const {
  auto m = std::make_shared<Material>(shader, name);
  // The order decides clashes: a name in both colors and floats ends as a float, and one in both
  // floats and ints stays a float with the int's value.
  for (const ColorValue& c : colors) m->SetColor(c.name, c.value);
  for (const FloatValue& f : floats) m->SetFloat(f.name, f.value);
  for (const IntValue& i : ints) m->SetInt(i.name, i.value);
  if (device && !texture.empty()) m->mainTexture = device->LoadTexture(texture);
  return m;
}

MaterialDesc MaterialDesc::Of(const Material& material) {
  MaterialDesc d;
  d.name = material.name;
  d.shader = material.shader;
  for (const Material::Property& p : material.properties()) {
    switch (p.type) {
      case MaterialPropertyType::Color:
        d.colors.push_back({p.name, p.value});
        break;
      case MaterialPropertyType::Float:
        d.floats.push_back({p.name, p.value.x});
        break;
      case MaterialPropertyType::Int:
        // GetInt rounds, so an int property left at 1.6 by a tween is described as 2.
        d.ints.push_back({p.name, material.GetInt(p.name)});
        break;
    }
  }
  return d;
}

}  // namespace engine
