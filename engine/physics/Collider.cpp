/*
 * Keeps a collider's world shape in step with its Transform and answers rays against that one
 * collider. Refresh compares the current matrix and a revision counter with the last ones it used,
 * and only on a difference rebuilds the inverse and has the subclass's UpdateWorld refill shape_.
 * The other methods read shape_ as it stands, so bounds and Raycast call Refresh first.
 * ShapeChanged raises the revision even without a world, so edits made before registration still
 * count.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() {
  Runtime* rt = scene().runtime();
  if (!rt) return;
  rt->System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::Reflect(FieldVisitor& v) {
  Visit(v, "isTrigger", isTrigger);
}

void Collider::ShapeChanged() {
  ++revision_;
  if (world_) world_->MarkStale(*this);
}

void Collider::Refresh() {
  const glm::mat4& m = transform().localToWorldMatrix();
  // The bytes are compared rather than the floats, so a matrix holding NaN still matches itself
  // and is not rebuilt at every call.
  if (fresh_ && revision_ == seenRevision_ && std::memcmp(&m, &matrix_, sizeof m) == 0) return;
  fresh_ = true;
  matrix_ = m;
  bodyKnown_ = false;
  contactsStale_ = true;
  const float det = glm::determinant(glm::mat3(m));
  // Determinants shrink with the cube of a uniform scale: 0.001 gives 1e-9 and passes, 1e-7 gives
  // 1e-21 and counts as no size. NaN fails the first test, infinity the second.
  if (std::fabs(det) > 1e-18f && std::isfinite(det)) {
    inverse_ = glm::inverse(m);
    UpdateWorld(shape_);
  } else {
    // Scaled to nothing (a copy waiting to appear): no shape until it has a size again.
    inverse_ = glm::mat4(1.0f);
    shape_ = WorldShape{};
    const glm::vec3 at(m[3]);
    shape_.aabb = {at, at};
  }
  // After the update, which may itself take a new mesh.
  seenRevision_ = revision_;
}

bool Collider::Accepts(int layerMask, bool triggers) {
  if (shape_.kind == WorldShape::Kind::None || (isTrigger && !triggers)) return false;
  const int layer = gameObject().layer();
  if (layer < 0 || layer > 31) {
    if (!badLayerLogged_)
      Log::Error(DebugName() + ": layer " + std::to_string(layer) +
                 " is outside 0..31; the collider is left out of every query");
    badLayerLogged_ = true;
    return false;
  }
  // With mask 20 (bits 2 and 4), layer 4 leaves 1 and is seen, while layer 3 leaves 2, whose low
  // bit is 0.
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

Bounds Collider::bounds() {
  Refresh();
  return shape_.aabb;
}

bool Collider::Fill(const glm::vec3& origin, const glm::vec3& direction, const ShapeHit& h,
                    RaycastHit& hit) {
  hit.point = origin + direction * h.distance;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.triangleIndex = h.triangleIndex;
  hit.barycentricCoordinate = h.barycentric;
  hit.collider.reset(this);
  return true;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  if (!isActiveAndEnabled()) return false;
  const float len = glm::length(ray.direction);
  // Written as negated comparisons so that NaN is refused too.
  if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return false;
  const glm::vec3 d = ray.direction / len;
  Refresh();
  if (shape_.kind == WorldShape::Kind::None) return false;
  ShapeHit h;
  // The limit is checked again here, so a subclass need not enforce maxDistance itself.
  if (!RaycastShape(ray.origin, d, maxDistance, h) || h.distance > maxDistance) return false;
  return Fill(ray.origin, d, h, hit);
}

Rigidbody* Collider::attachedRigidbody() {
  // A null body_ can mean a finished search that found nothing, so the flag, not the pointer,
  // tells whether to search.
  if (!bodyKnown_) {
    bodyKnown_ = true;
    body_.reset();
    for (Transform* t = &transform(); t; t = t->parent()) {
      Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
      // A disabled body does not end the search; an enabled one further up can still carry the
      // collider.
      if (rb && rb->enabled()) {
        body_.reset(rb);
        break;
      }
    }
  }
  return body_.get();
}

}  // namespace engine
