#pragma once
// How a surface looks: a shader name, a texture and named properties (colours, floats, ints).
// Materials are shared between renderers; Clone gives an object its own copy, as a renderer's
// material() does on first use.
//
// Properties the renderers read:
//   main colour    the first present of "_BaseColor", "_AlbedoColor", "_Color" (white if none)
//   "_OutlineColor" colour of the outline (black if absent)
//   "_OutlineWidth" outline width in local units; or "_OutlineSize" in units of 1/2000
//                  (so the 0..100 range a link tweens spans 0..0.05)
//   "_Cull"        0 draws both sides, 1 culls front faces, 2 (default) culls back faces
//   "_HsvSaturation" 1 full colour, 0 grey (see Tint)
//   "_Lighten"     0 the colour as it is, 1 white (see Tint)
// Shaders: names starting "Unlit", "Sprites", "UI" or "Particles" are not lit; "Outline" draws
// only the outline hull (a second material slot that outlines the first); anything else is lit.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureHandle.h"

namespace engine {

enum class MaterialPropertyType { Float, Int, Color };

class Material {
 public:
  struct Property {
    std::string name;
    MaterialPropertyType type;
    glm::vec4 value;  // a float or int in x
  };

  explicit Material(std::string shader = "Lit", std::string name = {});
  // Copies shader, texture and properties; the name gets " (Instance)".
  std::shared_ptr<Material> Clone() const;

  std::string name;
  std::string shader;
  TextureHandle mainTexture;

  glm::vec4 color() const;
  void SetColor(const glm::vec4& rgba);  // the main colour; "_BaseColor" when none exists yet
  glm::vec4 outlineColor() const;
  void SetOutlineColor(const glm::vec4& rgba) { SetColor("_OutlineColor", rgba); }
  float outlineWidth() const;
  bool doubleSided() const { return cullMode() == 0; }
  int cullMode() const;
  bool lit() const;
  bool outlineOnly() const { return shader.rfind("Outline", 0) == 0; }
  // The colour with "_HsvSaturation" applied (0 gives its luminance as grey), then "_Lighten".
  glm::vec4 Tint(const glm::vec4& rgba) const;

  // A property's type is fixed when it is first set: SetFloat on an int property keeps it an
  // int and keeps the fraction, so a tween through floats fades smoothly; GetInt rounds.
  // GetFloat and GetInt read either numeric type.
  // Getters of missing properties return 0 (black for colours).
  bool HasProperty(const std::string& property) const { return Find(property) != nullptr; }
  bool HasFloat(const std::string& property) const;
  bool HasInt(const std::string& property) const;
  bool HasColor(const std::string& property) const;
  float GetFloat(const std::string& property) const;
  int GetInt(const std::string& property) const;
  glm::vec4 GetColor(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  void SetInt(const std::string& property, int value);
  void SetColor(const std::string& property, const glm::vec4& value);
  const std::vector<Property>& properties() const { return properties_; }

  // Raised by every change, so cached results can tell they are stale.
  std::uint64_t version() const { return version_; }

 private:
  const Property* Find(const std::string& property) const;
  void SetNumber(const std::string& property, MaterialPropertyType type, float value);

  std::vector<Property> properties_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
