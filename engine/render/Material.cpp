/*
 * Stores shader properties as a flat list of named, typed values and derives the surface settings
 * renderers ask for. Reads go through Find and fall back to a default when a property is absent.
 * The property setters update an entry in place or append one, so names stay unique, and they
 * raise version_ each time, even when the value is the same.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace engine {
namespace {
const char* const kMainColors[] = {"_BaseColor", "_AlbedoColor", "_Color"};
constexpr float kOutlineSizeUnit = 1.0f / 2000.0f;
}  // namespace

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

// The copy owns its property list, so later changes to either material leave the other alone. Its
// version count starts again at 0.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name = name + " (Instance)";
  copy->version_ = 0;
  return copy;
}

// The pointer goes stale once a setter appends a property, so use it at once and don't keep it.
const Material::Property* Material::Find(const std::string& property) const {
  for (const Property& p : properties_)
    if (p.name == property) return &p;
  return nullptr;
}

// A main colour name that holds a number is passed over, and the search goes on to the next name.
glm::vec4 Material::color() const {
  for (const char* n : kMainColors)
    if (const Property* p = Find(n); p && p->type == MaterialPropertyType::Color) return p->value;
  return glm::vec4(1.0f);
}

void Material::SetColor(const glm::vec4& rgba) {
  // Uses the same order and type test as color(), so the value written is the one read back. With
  // only "_Color" present as a colour, that property changes and no "_BaseColor" is added.
  for (const char* n : kMainColors)
    if (HasColor(n)) return SetColor(n, rgba);
  SetColor(kMainColors[0], rgba);
}

glm::vec4 Material::outlineColor() const {
  const Property* p = Find("_OutlineColor");
  return p ? p->value : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

// "_OutlineWidth" wins when both are numeric. An "_OutlineSize" of 20 gives 20 / 2000 = 0.01.
float Material::outlineWidth() const {
  if (const Property* p = Find("_OutlineWidth"); p && p->type != MaterialPropertyType::Color)
    return p->value.x;
  if (const Property* p = Find("_OutlineSize"); p && p->type != MaterialPropertyType::Color)
    return p->value.x * kOutlineSizeUnit;
  return 0.0f;
}

int Material::cullMode() const {
  const Property* p = Find("_Cull");
  return p && p->type != MaterialPropertyType::Color ? static_cast<int>(std::lround(p->value.x))
                                                     : 2;
}

bool Material::lit() const {
  for (const char* prefix : {"Unlit", "Sprites", "UI", "Particles", "Outline"})
    if (shader.rfind(prefix, 0) == 0) return false;
  return true;
}

glm::vec4 Material::Tint(const glm::vec4& rgba) const {
  glm::vec4 out = rgba;
  if (const Property* p = Find("_HsvSaturation"); p && p->type != MaterialPropertyType::Color) {
    const float grey = 0.299f * out.r + 0.587f * out.g + 0.114f * out.b;
    // Pure red at saturation 0.5 has grey 0.299 and becomes about (0.65, 0.15, 0.15). The factor
    // is not clamped, so values above 1 push colours away from grey. Alpha stays as it was.
    out = glm::vec4(glm::mix(glm::vec3(grey), glm::vec3(out), p->value.x), out.a);
  }
  if (const Property* p = Find("_Lighten"); p && p->type != MaterialPropertyType::Color)
    out = glm::vec4(glm::mix(glm::vec3(out), glm::vec3(1.0f), p->value.x), out.a);
  return out;
}

bool Material::HasFloat(const std::string& property) const {
  const Property* p = Find(property);
  return p && p->type == MaterialPropertyType::Float;
}
bool Material::HasInt(const std::string& property) const {
  const Property* p = Find(property);
  return p && p->type == MaterialPropertyType::Int;
}
bool Material::HasColor(const std::string& property) const {
  const Property* p = Find(property);
  return p && p->type == MaterialPropertyType::Color;
}

float Material::GetFloat(const std::string& property) const {
  const Property* p = Find(property);
  return p && p->type != MaterialPropertyType::Color ? p->value.x : 0.0f;
}
// Rounds to nearest with halves away from zero, so 0.4 reads as 0 and 0.5 as 1.
int Material::GetInt(const std::string& property) const {
  return static_cast<int>(std::lround(GetFloat(property)));
}
glm::vec4 Material::GetColor(const std::string& property) const {
  const Property* p = Find(property);
  return p && p->type == MaterialPropertyType::Color ? p->value : glm::vec4(0.0f);
}

void Material::SetNumber(const std::string& property, MaterialPropertyType type, float value) {
  ++version_;
  for (Property& p : properties_) {
    if (p.name != property) continue;
    // Only a colour changes type here. After SetInt 1 and SetFloat 0.4 the property is still an
    // int holding 0.4.
    if (p.type == MaterialPropertyType::Color) p.type = type;
    p.value = glm::vec4(value, 0.0f, 0.0f, 0.0f);
    return;
  }
  properties_.push_back({property, type, glm::vec4(value, 0.0f, 0.0f, 0.0f)});
}

void Material::SetFloat(const std::string& property, float value) {
  SetNumber(property, MaterialPropertyType::Float, value);
}
void Material::SetInt(const std::string& property, int value) {
  // Stored as a float, so integers beyond 2^24 may lose their lowest digits.
  SetNumber(property, MaterialPropertyType::Int, static_cast<float>(value));
}
void Material::SetColor(const std::string& property, const glm::vec4& value) {
  ++version_;
  for (Property& p : properties_) {
    if (p.name != property) continue;
    // Unlike SetNumber, this replaces whatever type the property had, and the old number is lost.
    p.type = MaterialPropertyType::Color;
    p.value = value;
    return;
  }
  properties_.push_back({property, MaterialPropertyType::Color, value});
}

}  // namespace engine
