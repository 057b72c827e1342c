/*
 * Records where the object has been and, in LateUpdate, builds a flat ribbon mesh from those
 * points. Record first drops expired points and may add one; Build then walks them from newest to
 * oldest, places a pair of vertices at each and joins neighbouring pairs with two triangles. Show
 * stores the ribbon and passes it to the MeshFilter, with null to hide it. Enabling and disabling
 * both start again from no points.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer* TrailRenderer::meshRenderer() const {
  return GetComponent<MeshRenderer>();
}

std::shared_ptr<Material> TrailRenderer::sharedMaterial() const {
  MeshRenderer* r = meshRenderer();
  return r ? r->sharedMaterial() : material_;
}

void TrailRenderer::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  if (MeshRenderer* r = meshRenderer()) r->SetSharedMaterial(material_);
}

void TrailRenderer::Awake() {
  if (!GetComponent<MeshFilter>()) gameObject().AddComponent<MeshFilter>();
  MeshRenderer* r = meshRenderer();
  if (!r) r = gameObject().AddComponent<MeshRenderer>();
  if (material_)
    r->SetSharedMaterial(material_);
  else if (!r->sharedMaterial())
    r->SetSharedMaterial(std::make_shared<Material>("Unlit", "Trail"));
}

void TrailRenderer::OnEnable() {
  Clear();
}

void TrailRenderer::OnDisable() {
  Clear();
}

void TrailRenderer::Clear() {
  points_.clear();
  if (ribbon_) Show(nullptr);
}

void TrailRenderer::Show(std::shared_ptr<Mesh> mesh) {
  ribbon_ = std::move(mesh);
  if (MeshFilter* f = GetComponent<MeshFilter>()) f->SetMesh(ribbon_);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::time();
  Record(now);
  Build(now);
}

void TrailRenderer::Record(double now) {
  const float life = std::max(time, 0.0f);
  // Expired points go first, so that the spacing test below measures from a live one. When none is
  // left, the current position is recorded whatever the distance.
  points_.erase(std::remove_if(points_.begin(), points_.end(),
                               [&](const Point& p) { return now - p.born >= life; }),
                points_.end());
  if (!emitting) return;
  const glm::vec3 here = transform().position();
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
    points_.push_back({here, now});
}

void TrailRenderer::Build(double now) {
  // The object itself heads the trail, then the points from newest to oldest.
  scratch_.clear();
  std::vector<float> along;
  const glm::vec3 here = transform().position();
  if (emitting) {
    scratch_.push_back(here);
    along.push_back(0.0f);
  }
  // Only a divisor for the ages below; a time of 0 would divide by zero.
  const float life = time > 0.0f ? time : 1.0f;
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // Skips a point that coincides with the previous one, such as one just recorded at the
    // object's position. A zero-length segment would leave the tangent below with nothing to
    // normalize.
    if (!scratch_.empty() && glm::length(it->position - scratch_.back()) < 1e-6f) continue;
    scratch_.push_back(it->position);
    along.push_back(std::clamp(static_cast<float>(now - it->born) / life, 0.0f, 1.0f));
  }
  const glm::mat4& localToWorld = transform().localToWorldMatrix();
  // A ribbon needs two distinct positions, and its vertices need an invertible matrix to get back
  // to local space; an object scaled to zero has none.
  if (scratch_.size() < 2 || std::abs(glm::determinant(localToWorld)) < 1e-12f) {
    if (ribbon_) Show(nullptr);
    return;
  }

  const Camera* camera = Camera::main();
  const glm::mat4 worldToLocal = glm::inverse(localToWorld);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = gameObject().name() + " Trail";
  const size_t n = scratch_.size();
  mesh->positions.reserve(n * 2);
  mesh->normals.reserve(n * 2);
  mesh->colors.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 p = scratch_[i];
    const glm::vec3 tangent = glm::normalize(i + 1 < n ? scratch_[i + 1] - p : p - scratch_[i - 1]);
    glm::vec3 toViewer = camera ? camera->transform().position() - p : glm::vec3(0, 0, -1);
    if (glm::length(toViewer) < 1e-6f) toViewer = glm::vec3(0, 0, -1);
    toViewer = glm::normalize(toViewer);
    // The ribbon widens at right angles to both the path and the view. Where the path points
    // straight at the viewer this product vanishes, so the world y axis is tried instead, and then
    // x is taken as the side itself.
    glm::vec3 side = glm::cross(tangent, toViewer);
    if (glm::length(side) < 1e-6f) side = glm::cross(tangent, glm::vec3(0, 1, 0));
    if (glm::length(side) < 1e-6f) side = glm::vec3(1, 0, 0);
    // Half the width goes to each side: widths from 1 to 0 give 0.75 at along 0.25, so each corner
    // sits 0.375 from the path.
    side = glm::normalize(side) * (glm::mix(startWidth, endWidth, along[i]) * 0.5f);
    const glm::vec3 normal = glm::normalize(glm::vec3(worldToLocal * glm::vec4(toViewer, 0.0f)));
    const glm::vec4 colour = colorGradient.Evaluate(along[i]);
    for (const glm::vec3& corner : {p + side, p - side}) {
      mesh->positions.push_back(glm::vec3(worldToLocal * glm::vec4(corner, 1.0f)));
      mesh->normals.push_back(normal);
      mesh->colors.push_back(colour);
    }
  }
  // Two triangles a segment, each wound to face the viewer.
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    // Point i owns vertices 2i (plus side) and 2i + 1 (minus side), so segment 1 joins 2 and 3 to
    // 4 and 5.
    const std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * i + 2, d = 2 * i + 3;
    const glm::vec3 wa = scratch_[i];
    glm::vec3 toViewer = camera ? camera->transform().position() - wa : glm::vec3(0, 0, -1);
    const auto& P = mesh->positions;
    const glm::vec3 faceLocal = glm::cross(P[c] - P[a], P[b] - P[a]);
    const glm::vec3 face = glm::vec3(localToWorld * glm::vec4(faceLocal, 0.0f));
    if (glm::dot(face, toViewer) >= 0.0f)
      mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    else
      mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
  }
  mesh->RecalculateBounds();
  Show(std::move(mesh));
}

void TrailRenderer::Reflect(FieldVisitor& v) {
  Visit(v, "time", time);
  Visit(v, "minVertexDistance", minVertexDistance);
  Visit(v, "startWidth", startWidth);
  Visit(v, "endWidth", endWidth);
  Visit(v, "emitting", emitting);
  Visit(v, "colorGradient", colorGradient);
}

}  // namespace engine
