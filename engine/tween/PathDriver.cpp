/*
 * Start turns the current value and the waypoints into a polyline and a table of running lengths;
 * Apply then looks up the point at a share of the total length. Start has to come first, because
 * until then the polyline is empty and PointAt gives the origin.
 */
#include "engine/tween/PathDriver.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the direction at those two points.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                     const glm::vec3& p3, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

PathDriver::PathDriver(Getter getter, Setter setter, std::vector<glm::vec3> waypoints,
                       PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(1, resolution)) {}

void PathDriver::Start(bool relative) {
  glm::vec3 start = getter_();
  std::vector<glm::vec3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(start);
  for (const glm::vec3& w : waypoints_) points.push_back(relative ? start + w : w);

  polyline_.clear();
  // A curve needs at least two waypoints besides the start; with fewer, the path is straight.
  if (type_ == PathType::Linear || points.size() < 3) {
    polyline_ = points;
  } else {
    // The ends are mirrored so that the curve leaves the first point and reaches the last one
    // heading along the neighbouring segment.
    size_t n = points.size();
    auto at = [&](std::ptrdiff_t i) {
      if (i < 0) return 2.0f * points[0] - points[1];
      if (i >= static_cast<std::ptrdiff_t>(n)) return 2.0f * points[n - 1] - points[n - 2];
      return points[static_cast<size_t>(i)];
    };
    polyline_.push_back(points[0]);
    for (size_t s = 0; s + 1 < n; ++s) {
      auto i = static_cast<std::ptrdiff_t>(s);
      for (int k = 1; k <= resolution_; ++k) {
        float t = static_cast<float>(k) / resolution_;
        // The waypoint itself closes each span, so rounding in the curve can't make the path miss
        // it. Three points at resolution 10 give 1 + 2 * 10 = 21 polyline points.
        polyline_.push_back(k == resolution_
                                ? points[s + 1]
                                : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
      }
    }
  }
  lengths_.assign(polyline_.size(), 0.0f);
  for (size_t i = 1; i < polyline_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + glm::distance(polyline_[i - 1], polyline_[i]);
}

glm::vec3 PathDriver::PointAt(float t) const {
  if (polyline_.empty()) return glm::vec3(0.0f);
  if (polyline_.size() == 1 || length() <= 0.0f) return polyline_.front();
  float d = std::clamp(t, 0.0f, 1.0f) * length();
  // Finds the first polyline point farther along than d. With lengths 0, 3, 10 and t = 0.5, d is
  // 5, i is 2 and f is (5 - 3) / 7, about 0.29. At t = 1 nothing lies farther, so the last point
  // is used.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  size_t i =
      it == lengths_.end() ? lengths_.size() - 1 : static_cast<size_t>(it - lengths_.begin());
  i = std::clamp<size_t>(i, 1, polyline_.size() - 1);
  float seg = lengths_[i] - lengths_[i - 1];
  float f = seg > 0.0f ? (d - lengths_[i - 1]) / seg : 1.0f;
  return glm::mix(polyline_[i - 1], polyline_[i], std::clamp(f, 0.0f, 1.0f));
}

void PathDriver::Apply(float t, int) {
  setter_(PointAt(t));
}

}  // namespace engine
