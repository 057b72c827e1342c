/*
 * Feeds a mesh from a slot into a cooked copy and tests rays and spheres against that copy. Cook
 * takes the triangles and records the slot's revision; UpdateWorld cooks again when that revision
 * has moved on, then derives the world box. Rays are carried into local space, while sphere tests
 * use a local box to pick triangles and world space to measure them.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeMath.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

std::shared_ptr<Mesh> MeshCollider::sharedMesh() {
  return slot_.Get(*this);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  slot_.Set(std::move(mesh));
  Cook();
}

void MeshCollider::SetMeshFromSkinned(SkinnedMeshRenderer& renderer) {
  if (!baked_) baked_ = std::make_shared<Mesh>();
  renderer.BakeMesh(*baked_);
  // The same baked_ object is filled on every call, so it has to be assigned again for the new
  // vertices to be cooked.
  SetSharedMesh(baked_);
}

void MeshCollider::Reflect(FieldVisitor& v) {
  Collider::Reflect(v);
  Visit(v, "convex", convex);
  slot_.Reflect(v, "sharedMesh");
  // Forces the next refresh into UpdateWorld, where a changed slot is noticed even if the object
  // has not moved.
  ShapeChanged();
}

void MeshCollider::Awake() {
  if (slot_.spec().empty() && !slot_.Get(*this))
    if (MeshFilter* filter = GetComponent<MeshFilter>())
      if (auto mesh = filter->sharedMesh()) SetSharedMesh(std::move(mesh));
}

void MeshCollider::Cook() {
  const Mesh* mesh = slot_.Get(*this).get();
  // The revision is recorded after Get, the same order as in UpdateWorld, so a mesh resolved by
  // Get is not cooked twice.
  cookedSlot_ = slot_.revision();
  ShapeChanged();
  if (!mesh) {
    cooked_.Clear();
    return;
  }
  std::string error = cooked_.Cook(*mesh);
  if (!error.empty())
    Log::Error(DebugName() + ": mesh \"" + mesh->name + "\": " + error +
               "; the collider has no triangles");
}

void MeshCollider::UpdateWorld(WorldShape& s) {
  // A mesh named by a document is resolved (and taken) at the first look.
  slot_.Get(*this);
  if (slot_.revision() != cookedSlot_) Cook();
  s = WorldShape{};
  const glm::mat4& m = worldMatrix();
  if (cooked_.empty()) {
    const glm::vec3 at(m[3]);
    s.aabb = {at, at};
    return;
  }
  s.kind = WorldShape::Kind::Mesh;
  const Bounds& b = cooked_.bounds();
  const glm::vec3 c(m * glm::vec4(b.center(), 1.0f));
  // Absolute matrix columns give the box around the turned box: extents of 0.5 turned 45 degrees
  // about z reach 0.354 + 0.354 = 0.707 along x.
  const glm::vec3 e = glm::abs(glm::mat3(m)[0]) * b.extents().x +
                      glm::abs(glm::mat3(m)[1]) * b.extents().y +
                      glm::abs(glm::mat3(m)[2]) * b.extents().z;
  s.centre = c;
  s.aabb = {c - e, c + e};
}

bool MeshCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance, ShapeHit& hit) const {
  const glm::mat4& inv = inverseMatrix();
  const glm::vec3 o(inv * glm::vec4(origin, 1.0f));
  // Left unnormalised so that distances stay in world units: at scale 2 the local direction has
  // length 0.5, and distance 4 covers 2 local units, which are 4 in the world.
  const glm::vec3 d = glm::mat3(inv) * direction;
  if (!cooked_.Raycast(o, d, maxDistance, hit)) return false;
  // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
  hit.normal = glm::normalize(NormalMatrix() * hit.normal);
  return true;
}

bool MeshCollider::OverlapsSphereShape(const glm::vec3& centre, float radius) const {
  if (worldShape().kind != WorldShape::Kind::Mesh || !worldShape().OverlapsSphere(centre, radius))
    return false;
  // The sphere's world box, carried into local space.
  const glm::mat4& inv = inverseMatrix();
  const glm::vec3 lc(inv * glm::vec4(centre, 1.0f));
  const glm::mat3 l(inv);
  // At scale 2 without rotation, a radius of 3 becomes a half size of 1.5 on each axis.
  const glm::vec3 e = (glm::abs(l[0]) + glm::abs(l[1]) + glm::abs(l[2])) * radius;
  return cooked_.OverlapsSphere(worldMatrix(), {lc - e, lc + e}, centre, radius);
}

}  // namespace engine
