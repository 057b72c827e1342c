#pragma once
// The shape an object has for ray casts, overlaps and trigger contacts. A collider takes part
// while it is enabled on an object active in the hierarchy of a running scene; it follows its
// object's Transform (position, rotation and scale), re-read whenever the world matrix changed.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeHit.h"
#include "engine/physics/WorldShape.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
 public:
  // Triggers report contacts (see ITriggerHandler) and are seen by queries only when they ask
  // for triggers.
  bool isTrigger = false;

  // The world-space box around the shape.
  Bounds bounds();
  // This collider alone, whatever its layer; false while it is not active and enabled.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
  // The Rigidbody that carries this collider: on its own object or the nearest parent with one.
  Rigidbody* attachedRigidbody();

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Places the shape from worldMatrix() (and inverseMatrix()); the matrix is invertible.
  virtual void UpdateWorld(WorldShape& shape) = 0;
  // A world ray with a unit direction; fills point, normal and distance (world units).
  virtual bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            ShapeHit& hit) const = 0;
  virtual bool OverlapsSphereShape(const glm::vec3& centre, float radius) const {
    return shape_.OverlapsSphere(centre, radius);
  }
  // Subclasses call this when a field that shapes the collider changed.
  void ShapeChanged();
  const glm::mat4& worldMatrix() const { return matrix_; }
  const glm::mat4& inverseMatrix() const { return inverse_; }
  const WorldShape& worldShape() const { return shape_; }
  // Local to world for normals.
  glm::mat3 NormalMatrix() const { return glm::transpose(glm::mat3(inverse_)); }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // Brings the world shape up to date with the transform and the shape's fields.
  void Refresh();
  // Whether a query on these layers, with or without triggers, may see this collider now
  // (layers and the trigger flag are read as they are at the moment of the query).
  bool Accepts(int layerMask, bool triggers);
  bool Fill(const glm::vec3& origin, const glm::vec3& direction, const ShapeHit& h,
            RaycastHit& hit);

  // Read by every query first, so kept together.
  unsigned revision_ = 0;
  unsigned seenRevision_ = ~0u;
  bool fresh_ = false;
  bool trigger_ = false;  // isTrigger as the last physics step saw it
  bool bodyKnown_ = false;
  bool badLayerLogged_ = false;
  bool contactsStale_ = true;  // trigger contacts must be tested again
  PhysicsWorld* world_ = nullptr;
  int worldIndex_ = -1;
  std::uint64_t contactId_ = 0;  // new at every registration, so contacts never outlive one
  Ref<Rigidbody> body_;

  glm::mat4 matrix_{1.0f};
  glm::mat4 inverse_{1.0f};
  WorldShape shape_;
};

}  // namespace engine
