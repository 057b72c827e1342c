#pragma once
// Colour over a 0..1 range from colour keys (rgb) and alpha keys, evaluated separately, as the
// engine the game was written for does. Blend interpolates between keys, Fixed holds each key
// until the next one; before the first key and after the last the end keys hold.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
 public:
  struct ColorKey {
    glm::vec3 color{1.0f};
    float time = 0.0f;
    void Reflect(FieldVisitor& v) {
      Visit(v, "color", color);
      Visit(v, "time", time);
    }
  };
  struct AlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    void Reflect(FieldVisitor& v) {
      Visit(v, "alpha", alpha);
      Visit(v, "time", time);
    }
  };

  Gradient();  // white, opaque
  // From `from` at 0 to `to` at 1, alpha included.
  static Gradient TwoKey(const glm::vec4& from, const glm::vec4& to);

  // Keys are sorted by time here.
  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode = GradientMode::Blend;

  glm::vec4 Evaluate(float time) const;

  void Reflect(FieldVisitor& v);

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace engine
