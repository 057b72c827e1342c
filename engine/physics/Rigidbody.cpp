/*
 * Gathers forces between steps and spends them in Integrate: velocity first, then drag, then the
 * Transform. Enabling registers the body with the world of its scene's runtime, disabling removes
 * it, and both clear bodyKnown_ on the colliders below.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kMinMass = 1e-7f;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  // The floor keeps a zero or negative mass from dividing by zero or reversing the push.
  const float m = std::max(mass, kMinMass);
  switch (mode) {
    case ForceMode::Force:
      // With mass 2 and dt 0.02, a Force of 10 adds 5 * 0.02 = 0.1 to the velocity; an Impulse of
      // 10 adds 5.
      acceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocityChange_ += force / m;
      break;
    case ForceMode::VelocityChange:
      velocityChange_ += force;
      break;
  }
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
  const glm::vec3 at = position();
  const float distance = glm::length(at - explosionPosition);
  float falloff = 1.0f;
  if (explosionRadius > 0.0f) {
    if (distance > explosionRadius) return;
    // At distance 2.5 with radius 10 the push keeps 0.75 of its strength.
    falloff = 1.0f - distance / explosionRadius;
  }
  glm::vec3 dir = at - (explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(dir);
  dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(dir * (explosionForce * falloff), mode);
}

glm::vec3 Rigidbody::position() const {
  return transform().position();
}

void Rigidbody::Reflect(FieldVisitor& v) {
  Visit(v, "mass", mass);
  Visit(v, "drag", drag);
  Visit(v, "angularDrag", angularDrag);
  Visit(v, "useGravity", useGravity);
  Visit(v, "isKinematic", isKinematic);
}

void Rigidbody::OnEnable() {
  Runtime* rt = scene().runtime();
  if (!rt) return;
  rt->System<PhysicsWorld>().Add(*this);
  ForgetColliders();
}

void Rigidbody::OnDisable() {
  // The world's destructor nulls world_, so this also holds after the world has gone.
  if (world_) world_->Remove(*this);
  ForgetColliders();
}

void Rigidbody::ForgetColliders() {
  // The colliders below may now belong to this body, or no longer do.
  for (Collider* c : GetComponentsInChildren<Collider>(true)) {
    c->bodyKnown_ = false;
    c->ShapeChanged();
  }
}

void Rigidbody::Integrate(float dt, const glm::vec3& gravity) {
  if (isKinematic) {
    // Dropped, so that stored pushes do not burst out when the body stops being kinematic.
    acceleration_ = velocityChange_ = glm::vec3(0.0f);
    return;
  }
  glm::vec3 a = acceleration_;
  if (useGravity) a += gravity;
  velocity += a * dt + velocityChange_;
  acceleration_ = velocityChange_ = glm::vec3(0.0f);
  // Without the floor, drag 60 at dt 0.02 would give a factor of -0.2 and reverse the motion.
  velocity *= std::max(0.0f, 1.0f - drag * dt);
  angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);
  const float spin = glm::length(angularVelocity);
  if (spin > maxAngularVelocity && spin > 0.0f) angularVelocity *= maxAngularVelocity / spin;

  Transform& t = transform();
  t.SetPosition(t.position() + velocity * dt);
  const float w = glm::length(angularVelocity);
  // angleAxis needs a unit axis, hence the guard before dividing. Multiplying on the left turns
  // about world axes.
  if (w > 1e-9f) t.SetRotation(glm::angleAxis(w * dt, angularVelocity / w) * t.rotation());
}

}  // namespace engine
