#pragma once
// Moves a point along a path that starts where the value is when the tween starts and runs
// through the waypoints in order, at constant speed along its length.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class PathDriver final : public TweenDriver {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(glm::vec3)>;

  // A curved path is sampled `resolution` times between two waypoints.
  PathDriver(Getter getter, Setter setter, std::vector<glm::vec3> waypoints, PathType type,
             int resolution = 10);

  void Start(bool relative) override;
  void Apply(float t, int pass) override;

  glm::vec3 PointAt(float t) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  Getter getter_;
  Setter setter_;
  std::vector<glm::vec3> waypoints_;
  PathType type_;
  int resolution_;
  std::vector<glm::vec3> polyline_;
  std::vector<float> lengths_;  // distance along the path at each polyline point
};

}  // namespace engine
