#pragma once
// A box of `size` around `center`, both in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& s);

  void Reflect(FieldVisitor& v) override;

 protected:
  void UpdateWorld(WorldShape& shape) override;
  bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    ShapeHit& hit) const override;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace engine
