#pragma once
// Base of everything a canvas draws: a colour, whether it catches the pointer, an optional
// material, and a tint on top of the colour that selectables fade between their states (so
// that tweens of `color` and state tints do not fight).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  // Shared as assigned: set a Clone() to give this graphic a material of its own.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  // The tint now, fading on unscaled time.
  glm::vec4 tintColor() const;
  // Fades the tint to `target` over `duration` seconds (0: at once); the alpha only when useAlpha.
  void CrossFadeColor(const glm::vec4& target, float duration, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration);

  // The triangles in local units; vertex colours include `color` but not the tint.
  virtual void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) = 0;
  // Whether the screen point falls on this graphic (its rectangle).
  virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

  void Reflect(FieldVisitor& v) override;

 private:
  std::shared_ptr<Material> material_;
  std::string materialKey_;
  glm::vec4 tintFrom_{1.0f};
  glm::vec4 tintTo_{1.0f};
  double fadeStart_ = 0.0;
  float fadeDuration_ = 0.0f;
};

}  // namespace engine
