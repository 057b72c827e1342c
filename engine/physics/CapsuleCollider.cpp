/*
 * Implements a capsule collider as a segment with a radius around it. Changes to the local fields
 * call ShapeChanged, and UpdateWorld turns them into world end points, radius and bounds.
 * RaycastShape tests that world shape directly, so it depends on worldShape() being current.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Error(DebugName() + ": direction " + std::to_string(axis) +
               " is not an axis (0 x, 1 y, 2 z); it stays " + std::to_string(direction_));
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

void CapsuleCollider::Reflect(FieldVisitor& v) {
  Collider::Reflect(v);
  Visit(v, "center", center_);
  Visit(v, "radius", radius_);
  Visit(v, "height", height_);
  // The visitor may write a bad axis straight into the field. The old one is restored before
  // SetDirection runs, so that the error names the value kept and direction_ remains a valid
  // matrix column.
  const int before = direction_;
  Visit(v, "direction", direction_);
  if (direction_ < 0 || direction_ > 2) {
    const int bad = direction_;
    direction_ = before;
    SetDirection(bad);  // logs it
  }
  ShapeChanged();
}

void CapsuleCollider::UpdateWorld(WorldShape& s) {
  const glm::mat4& m = worldMatrix();
  // The other two axes follow in a cycle: direction 1 gives 2 and 0.
  const int a = direction_, b = (direction_ + 1) % 3, c = (direction_ + 2) % 3;
  const glm::vec3 axis(m[a]);
  const float axisScale = glm::length(axis);
  // A capsule has one radius, so under uneven side scales the larger one wins.
  const float sideScale = std::max(glm::length(glm::vec3(m[b])), glm::length(glm::vec3(m[c])));
  s.kind = WorldShape::Kind::Capsule;
  s.centre = glm::vec3(m * glm::vec4(center_, 1.0f));
  s.radius = std::fabs(radius_) * sideScale;
  // Height includes the round caps, so it cannot be less than twice the radius. Unscaled, radius
  // 0.5 and height 2 put the end points 0.5 either side of the centre; height 0.5 is raised to 1
  // and both points meet, leaving a sphere.
  const float halfHeight = std::max(std::fabs(height_) * axisScale * 0.5f, s.radius);
  const glm::vec3 unit = axisScale > 0.0f ? axis / axisScale : glm::vec3(0.0f);
  s.p0 = s.centre - unit * (halfHeight - s.radius);
  s.p1 = s.centre + unit * (halfHeight - s.radius);
  s.aabb = {glm::min(s.p0, s.p1) - glm::vec3(s.radius), glm::max(s.p0, s.p1) + glm::vec3(s.radius)};
}

bool CapsuleCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance, ShapeHit& hit) const {
  const WorldShape& s = worldShape();
  float t;
  if (!ShapeMath::RayCapsule(origin, direction, s.p0, s.p1, s.radius, t) || t > maxDistance)
    return false;
  hit.distance = t;
  const glm::vec3 p = origin + direction * t;
  // The surface normal points away from the nearest point of the core segment, which covers the
  // side and the caps alike.
  const glm::vec3 n = p - ShapeMath::ClosestPointOnSegment(p, s.p0, s.p1);
  const float len = glm::length(n);
  // A hit on the segment itself, as with a zero radius, has no outward direction, so the normal
  // faces back along the ray.
  hit.normal = len > 0.0f ? n / len : -direction;
  return true;
}

}  // namespace engine
