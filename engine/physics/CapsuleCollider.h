#pragma once
// A capsule around `center` (local) along the local axis `direction` (0 x, 1 y, 2 z): `height`
// end to end including the two half spheres of `radius`. The height scales with that axis, the
// radius with the larger of the other two.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  // Values outside 0..2 are logged and ignored.
  void SetDirection(int axis);

  void Reflect(FieldVisitor& v) override;

 protected:
  void UpdateWorld(WorldShape& shape) override;
  bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    ShapeHit& hit) const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
