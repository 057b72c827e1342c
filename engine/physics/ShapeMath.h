#pragma once
// Geometry of the collider shapes: ray entries, closest points and overlap tests. Rays take a
// unit direction unless noted; a ray that starts inside a solid does not enter it.
#include <glm/glm.hpp>

namespace engine {

class ShapeMath {
 public:
  // Front faces only (see CookedMesh); any direction length, t in its units.
  static bool RayTriangleFront(const glm::vec3& origin, const glm::vec3& direction,
                               const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float& t,
                               float& u, float& v);
  static bool RaySphere(const glm::vec3& origin, const glm::vec3& direction,
                        const glm::vec3& centre, float radius, float& t);
  static bool RayCapsule(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& p0,
                         const glm::vec3& p1, float radius, float& t);
  // Any direction length; `axis` is the entered face's axis (0..2).
  static bool RayBox(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& min,
                     const glm::vec3& max, float& t, int& axis);

  static glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a,
                                         const glm::vec3& b);
  static glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const glm::vec3& a,
                                          const glm::vec3& b, const glm::vec3& c);
  // Squared distance between segments p0-p1 and q0-q1.
  static float SegmentSegmentDistance2(const glm::vec3& p0, const glm::vec3& p1,
                                       const glm::vec3& q0, const glm::vec3& q1);
  // The box: centre, three unit axes, half sizes along them.
  static glm::vec3 ClosestPointOnBox(const glm::vec3& p, const glm::vec3& centre,
                                     const glm::vec3 axes[3], const glm::vec3& half);
  static float SegmentBoxDistance2(const glm::vec3& a, const glm::vec3& b, const glm::vec3& centre,
                                   const glm::vec3 axes[3], const glm::vec3& half);
  static bool BoxesOverlap(const glm::vec3& ca, const glm::vec3 aa[3], const glm::vec3& ha,
                           const glm::vec3& cb, const glm::vec3 ab[3], const glm::vec3& hb);
};

}  // namespace engine
