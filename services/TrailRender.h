#pragma once
// Colours the trail on its object from startColor at the object to endColor at the tail,
// fading out along it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/TrailRenderer.h"

class TrailRender : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> tr;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};

  void StartColor(const glm::vec4& color);
  void EndColor(const glm::vec4& color);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SetGradient();
};
