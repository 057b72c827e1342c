/*
 * Keeps a sphere in local space and derives from it the world sphere that rays are tested against.
 * The setters and Reflect call ShapeChanged after writing the fields. UpdateWorld fills the
 * WorldShape, and RaycastShape reads only that, not center_ or radius_.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeMath.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void SphereCollider::Reflect(FieldVisitor& v) {
  Collider::Reflect(v);
  Visit(v, "center", center_);
  Visit(v, "radius", radius_);
  ShapeChanged();
}

void SphereCollider::UpdateWorld(WorldShape& s) {
  const glm::mat4& m = worldMatrix();
  const float scale = std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  s.kind = WorldShape::Kind::Sphere;
  s.centre = glm::vec3(m * glm::vec4(center_, 1.0f));
  // The absolute value keeps the box's min at or below its max: radius -0.5 under scales 1, 2, 3
  // gives 1.5.
  s.radius = std::fabs(radius_) * scale;
  s.aabb = {s.centre - glm::vec3(s.radius), s.centre + glm::vec3(s.radius)};
}

bool SphereCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance, ShapeHit& hit) const {
  const WorldShape& s = worldShape();
  float t;
  if (!ShapeMath::RaySphere(origin, direction, s.centre, s.radius, t) || t > maxDistance)
    return false;
  hit.distance = t;
  const glm::vec3 n = origin + direction * t - s.centre;
  const float len = glm::length(n);
  // A zero-radius sphere can be hit exactly at its centre, where n has no length to divide by; the
  // normal then faces back along the ray.
  hit.normal = len > 0.0f ? n / len : -direction;
  return true;
}

}  // namespace engine
