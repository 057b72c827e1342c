#pragma once
// A directional light: it shines along its transform's +z. Renderers with lit materials are
// shaded per vertex with Lambert's law over the render system's ambient colour. Spot and
// point lights are accepted in scene data but shade like directional ones.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
 public:
  ~Light() override;

  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  int cullingMask = -1;  // layers it lights

  // Enabled lights on active objects.
  static const std::vector<Light*>& Active();

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlist();
  bool listed_ = false;
};

}  // namespace engine
