#pragma once
// A sphere of `radius` around `center` (local). Under a non-uniform scale the sphere stays
// round, its radius scaled by the largest scale axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

  void Reflect(FieldVisitor& v) override;

 protected:
  void UpdateWorld(WorldShape& shape) override;
  bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    ShapeHit& hit) const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
