#pragma once
// A body that the fixed step moves: gravity, forces and impulses change its velocity, drag
// slows it, and its Transform follows. Bodies do not collide with each other; their colliders
// report trigger contacts. A kinematic body is moved only by code.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};  // radians per second, world axes
  float maxAngularVelocity = 7.0f;

  // Takes effect at the next fixed step; ignored by a kinematic body.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A push away from `explosionPosition`, full at the centre and falling linearly to nothing at
  // `explosionRadius` (a radius of 0 pushes everything fully). The direction runs from the
  // centre moved down by `upwardsModifier` to the body's position, so a positive modifier also
  // lifts.
  void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                         float explosionRadius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  glm::vec3 position() const;

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Integrate(float dt, const glm::vec3& gravity);
  void ForgetColliders();

  glm::vec3 acceleration_{0.0f};  // from forces, over the next step
  glm::vec3 velocityChange_{0.0f};
  PhysicsWorld* world_ = nullptr;
  int worldIndex_ = -1;
};

}  // namespace engine
