/*
 * Looks up the collider handle at each call, so the accessors answer null once it is gone.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}

// Null as well when a live collider has no attached body.
Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

// Compares floats exactly, so hits that differ by rounding are unequal.
bool RaycastHit::operator==(const RaycastHit& o) const {
  return point == o.point && normal == o.normal && distance == o.distance &&
         triangleIndex == o.triangleIndex && barycentricCoordinate == o.barycentricCoordinate &&
         collider == o.collider;
}

}  // namespace engine
