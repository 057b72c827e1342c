#pragma once
// A punch: the value is knocked by `punch` and springs back to where it started, swinging
// around it with a linearly fading amplitude.
#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

class PunchDriver final : public TweenDriver {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  // `vibrato` is swings per second (at least two half swings in all); `elasticity` in [0, 1]
  // scales the swings past the start: 0 never crosses it, 1 swings as far back as forward.
  PunchDriver(Getter getter, Setter setter, glm::vec3 punch, float duration, int vibrato,
              float elasticity);

  void Start(bool relative) override;
  void Apply(float t, int pass) override;

  // Share of `punch` applied at progress t: 0 at both ends, positive on the first swing.
  float Swing(float t) const;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 punch_;
  glm::vec3 start_{0.0f};
  int halfSwings_;
  float elasticity_;
};

}  // namespace engine
