/*
 * Keeps each object's placement relative to its parent and derives the world placement on demand.
 * The local setters store a value and call MarkDirty; the world setters convert through the parent
 * and end in a local setter, so the local fields are the one source of truth. A stale world matrix
 * is rebuilt when next read, ancestors first. Sibling order lives in the parent's children_, or in
 * the scene for roots, and SetParent hands the move to the scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::MarkDirty() {
  // A dirty transform always has dirty descendants, so the walk can stop at one already dirty.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

// Recursing into the parent leaves all ancestors clean before dirty_ is cleared here, so a clean
// transform never sits under a dirty one; MarkDirty relies on that to stop early. The cache fields
// are mutable, so even this const read writes to them.
const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // Reads right to left: scale, rotate, move. With no rotation, scale 2 and position (5, 0, 0),
    // the local point (1, 0, 0) lands at (7, 0, 0) in the parent.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // Keeps the stored rotation at unit length, so rounding from repeated Rotate calls cannot build
  // up.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

}  // namespace engine

// Euler angles apply z, then x, then y, as the engine the game was written for does.
glm::quat engine::QuatFromEulerDegrees(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Inverse of the above, each angle brought into [0, 360).
glm::vec3 engine::EulerDegreesFromQuat(const glm::quat& q) {
  glm::mat3 m = glm::toMat3(q);  // column-major: m[col][row]
  float sx = -m[2][1];
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Both atan2 calls below take arguments scaled by cos(x), which fades to zero as sx nears 1 or
  // -1, so they are used only away from there.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold z into y
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  // fmod keeps the sign, so -90 becomes 270 by the added turn. A tiny negative such as -0.0001
  // would become about 359.9999, so values that close to a full turn snap to 0.
  for (int i = 0; i < 3; ++i) {
    d[i] = std::fmod(d[i], 360.0f);
    if (d[i] < 0) d[i] += 360.0f;
    if (d[i] >= 359.9995f) d[i] = 0.0f;
  }
  return d;
}

namespace engine {

glm::vec3 Transform::localEulerAngles() const { return EulerDegreesFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(QuatFromEulerDegrees(degrees));
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// localPosition_ is relative to the parent, so the world point first goes through the parent's
// inverse matrix; for a root the two are the same.
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves parent rotation * local = q for the local rotation.
void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return EulerDegreesFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }

// Multiplies the scales per component and ignores rotations, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Only rotates, so the length is kept; TransformVector applies scale as well, and its w of 0
// leaves out the translation.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
  glm::quat q = QuatFromEulerDegrees(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own axes.
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // A target within about 1e-6 units gives no usable direction to normalize, so the rotation stays
  // as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::Find(std::string_view name) const {
  size_t slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (Transform* c : children_) {
    // Siblings may share a name, so when the rest of the path fails under one match the loop goes
    // on to the next.
    if (c->owner_->name() == head) {
      if (slash == std::string_view::npos) return c;
      if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
  }
  return nullptr;
}

// Counts the transform itself as its own child, which SetParent's assert relies on.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  return owner_->scene()->RootIndexOf(*owner_);
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_->scene()->SetRootIndex(*owner_, index);
    return;
  }
  auto& v = parent_->children_;
  v.erase(std::find(v.begin(), v.end(), this));
  // The clamp comes after the erase, when the list is one shorter: of three children, index 3
  // becomes 2, the last place. SetAsLastSibling depends on this.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? parent_->childCount() : static_cast<int>(owner_->scene()->roots().size()));
}

void Transform::AttachTo(Transform* parent, int index) {
  parent_ = parent;
  if (parent) {
    auto& v = parent->children_;
    // An index outside the list, such as -1, appends.
    if (index < 0 || index > static_cast<int>(v.size())) index = static_cast<int>(v.size());
    v.insert(v.begin() + index, this);
  }
  MarkDirty();
}

// Leaves the cached world matrix alone; the MarkDirty in AttachTo is what refreshes it, so follow
// with AttachTo, passing null for a root.
void Transform::Detach() {
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
  }
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A parent taken from this transform's own subtree would close a loop, and the upward walks such
  // as root() would never end.
  assert(!parent || !parent->IsChildOf(*this));
  owner_->scene()->Reparent(*owner_, parent, worldPositionStays);
}

}  // namespace engine
