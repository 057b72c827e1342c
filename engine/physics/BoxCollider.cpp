/*
 * Implements an oriented box collider defined by a local centre and size. Changes to either call
 * ShapeChanged; UpdateWorld derives the world centre, axes, half sizes and bounds from the
 * object's matrix, while RaycastShape works in local space instead.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeMath.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& s) {
  size_ = s;
  ShapeChanged();
}

void BoxCollider::Reflect(FieldVisitor& v) {
  Collider::Reflect(v);
  Visit(v, "center", center_);
  Visit(v, "size", size_);
  // The visitor gets the fields by reference and can bypass the setters, so the shape is reported
  // as changed here.
  ShapeChanged();
}

void BoxCollider::UpdateWorld(WorldShape& s) {
  const glm::mat4& m = worldMatrix();
  const glm::vec3 half = glm::abs(size_) * 0.5f;
  s.kind = WorldShape::Kind::Box;
  s.centre = glm::vec3(m * glm::vec4(center_, 1.0f));
  glm::vec3 extent(0.0f);
  // Each matrix column is a local axis with its scale as length. Summing the absolute columns
  // times the half sizes gives the tightest world bounds: a 2-unit cube turned 45 degrees about y
  // reaches 0.707 + 0.707 = 1.414 along x.
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 col(m[i]);
    const float len = glm::length(col);
    s.axes[i] = len > 0.0f ? col / len : glm::vec3(0.0f);
    s.half[i] = half[i] * len;
    extent += glm::abs(col) * half[i];
  }
  s.aabb = {s.centre - extent, s.centre + extent};
}

bool BoxCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, ShapeHit& hit) const {
  // In local space the box is axis-aligned; the ray keeps its parameter there.
  const glm::mat4& inv = inverseMatrix();
  const glm::vec3 o(inv * glm::vec4(origin, 1.0f));
  // Not normalized on purpose: direction and distances shrink alike, so t is still the world ray's
  // parameter and compares directly with maxDistance.
  const glm::vec3 d = glm::mat3(inv) * direction;
  const glm::vec3 half = glm::abs(size_) * 0.5f;
  float t;
  int axis;
  if (!ShapeMath::RayBox(o, d, center_ - half, center_ + half, t, axis) || t > maxDistance)
    return false;
  glm::vec3 n(0.0f);
  // The normal faces against the ray: moving towards +x, it meets the low x face, whose normal is
  // -x.
  n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  hit.distance = t;
  hit.normal = glm::normalize(NormalMatrix() * n);
  return true;
}

}  // namespace engine
