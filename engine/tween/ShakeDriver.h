#pragma once
// A shake: the value jitters around its start through random offsets drawn when the shake is
// made (from engine::Random, so a seeded run repeats) and comes to rest on the start.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/TweenDriver.h"

namespace engine {

class ShakeDriver final : public TweenDriver {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  // `vibrato`: offsets per second (at least two in all). `randomness` in degrees, 0 to 180: how
  // far each offset may turn away from pointing opposite the previous one. With `fadeOut` the
  // offsets shrink to nothing towards the end. A zero axis of `strength` stays untouched.
  ShakeDriver(Getter getter, Setter setter, glm::vec3 strength, float duration, int vibrato,
              float randomness, bool fadeOut);

  void Start(bool relative) override;
  void Apply(float t, int pass) override;

  glm::vec3 OffsetAt(float t) const;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 start_{0.0f};
  std::vector<glm::vec3> keys_;  // offsets, the first and last zero
};

}  // namespace engine
