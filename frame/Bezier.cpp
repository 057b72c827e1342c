/*
 * Evaluates quadratic and cubic Bézier curves and samples them into lists of points. The path
 * methods wrap the matching point formula in a lambda and hand it to Sample, which alone decides
 * how many points there are and where. Changing pointCount therefore affects every path built
 * afterwards.
 */
#include "frame/Bezier.h"

float Bezier::pointCount = 15.0f;

namespace {

// Samples i / count for i = 1..count, so t reaches exactly 1 and the last point is the end.
template <class Curve>
std::vector<glm::vec3> Sample(Curve curve) {
  // With 15 the samples run from t = 1/15 to 15/15. A count of zero or less yields an empty path,
  // and the check in reserve keeps a negative count from becoming a huge size.
  const int count = static_cast<int>(Bezier::pointCount);
  std::vector<glm::vec3> path;
  path.reserve(count > 0 ? static_cast<size_t>(count) : 0);
  for (int i = 1; i <= count; ++i)
    path.push_back(curve(static_cast<float>(i) / Bezier::pointCount));
  return path;
}

}  // namespace

glm::vec3 Bezier::Bezier2(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
  const float u = 1.0f - t;
  // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
  return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

std::vector<glm::vec3> Bezier::Bezier2Path(const glm::vec3& startPos, const glm::vec3& controlPos,
                                           const glm::vec3& endPos) {
  return Sample([&](float t) { return Bezier2(startPos, controlPos, endPos, t); });
}

glm::vec3 Bezier::Bezier3(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                          const glm::vec3& p3, float t) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

std::vector<glm::vec3> Bezier::Bezier3Path(const glm::vec3& startPos, const glm::vec3& controlPos1,
                                           const glm::vec3& controlPos2, const glm::vec3& endPos) {
  return Sample([&](float t) { return Bezier3(startPos, controlPos1, controlPos2, endPos, t); });
}
