/*
 * Decides whether two placed shapes overlap, cheapest test first. Overlaps rejects on the bounds,
 * settles empty and mesh shapes without exact geometry, then sends the remaining pair to a test
 * for its two kinds. The distance tests compare squares, which saves a root and lets touching
 * count through <=.
 */
#include "engine/physics/WorldShape.h"

#include <utility>

#include "engine/physics/ShapeMath.h"

namespace engine {
namespace {

float Sq(float x) {
  return x * x;
}

bool SphereCapsule(const WorldShape& s, const WorldShape& c) {
  const glm::vec3 q = ShapeMath::ClosestPointOnSegment(s.centre, c.p0, c.p1);
  // Radii 1 and 2 with the closest point 3 away give 9 <= 9, an overlap.
  return glm::dot(q - s.centre, q - s.centre) <= Sq(s.radius + c.radius);
}

bool SphereBox(const WorldShape& s, const WorldShape& b) {
  const glm::vec3 q = ShapeMath::ClosestPointOnBox(s.centre, b.centre, b.axes, b.half);
  return glm::dot(q - s.centre, q - s.centre) <= Sq(s.radius);
}

bool CapsuleBox(const WorldShape& c, const WorldShape& b) {
  return ShapeMath::SegmentBoxDistance2(c.p0, c.p1, b.centre, b.axes, b.half) <= Sq(c.radius);
}

}  // namespace

bool WorldShape::Overlaps(const WorldShape& a, const WorldShape& b) {
  if (!a.OverlapsAabb(b)) return false;
  using K = Kind;
  // The bounds are known to meet by now, so a pair with a mesh overlaps unless the other shape is
  // empty; an empty shape overlaps nothing, whatever its bounds.
  if (a.kind == K::None || b.kind == K::None || a.kind == K::Mesh || b.kind == K::Mesh)
    return a.kind != K::None && b.kind != K::None;
  // Pointers, because references cannot be swapped. The order test below relies on the order in
  // which Kind declares its values, so reordering the enum would send pairs to the wrong case.
  const WorldShape* x = &a;
  const WorldShape* y = &b;
  // Order the pair as Sphere < Capsule < Box so each mixed case is written once.
  if (static_cast<int>(x->kind) > static_cast<int>(y->kind)) std::swap(x, y);
  switch (x->kind) {
    case K::Sphere:
      if (y->kind == K::Sphere)
        return glm::dot(x->centre - y->centre, x->centre - y->centre) <= Sq(x->radius + y->radius);
      if (y->kind == K::Capsule) return SphereCapsule(*x, *y);
      return SphereBox(*x, *y);
    case K::Capsule:
      if (y->kind == K::Capsule)
        return ShapeMath::SegmentSegmentDistance2(x->p0, x->p1, y->p0, y->p1) <=
               Sq(x->radius + y->radius);
      return CapsuleBox(*x, *y);
    // After the ordering y is a box too: its kind is not below x's, and meshes have already
    // returned.
    case K::Box:
      return ShapeMath::BoxesOverlap(x->centre, x->axes, x->half, y->centre, y->axes, y->half);
    default:
      return false;
  }
}

bool WorldShape::OverlapsSphere(const glm::vec3& c, float r) const {
  // A temporary sphere with its own bounds takes the same path as a collider; without the aabb the
  // first rejection would compare default bounds.
  WorldShape s;
  s.kind = Kind::Sphere;
  s.centre = c;
  s.radius = r;
  s.aabb = {c - glm::vec3(r), c + glm::vec3(r)};
  return Overlaps(s, *this);
}

}  // namespace engine
