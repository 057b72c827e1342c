#pragma once
// A jump: the point travels to its end while hopping `jumps` times, each hop `power` high.
#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

class JumpDriver final : public TweenDriver {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  JumpDriver(Getter getter, Setter setter, glm::vec3 end, float power, int jumps);

  void Start(bool relative) override;
  void Apply(float t, int pass) override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 start_{0.0f};
  glm::vec3 end_;
  float power_;
  int jumps_;
};

}  // namespace engine
