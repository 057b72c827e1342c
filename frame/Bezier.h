#pragma once
// Quadratic and cubic Bézier curves, sampled into the flight paths of bands, links and dropped
// objects.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

class Bezier : public engine::Component {
 public:
  // Samples per path. The start point is left out, the end point is the last sample.
  static float pointCount;

  static glm::vec3 Bezier2(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
  static std::vector<glm::vec3> Bezier2Path(const glm::vec3& startPos, const glm::vec3& controlPos,
                                            const glm::vec3& endPos);

  static glm::vec3 Bezier3(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                           const glm::vec3& p3, float t);
  static std::vector<glm::vec3> Bezier3Path(const glm::vec3& startPos, const glm::vec3& controlPos1,
                                            const glm::vec3& controlPos2, const glm::vec3& endPos);
};
