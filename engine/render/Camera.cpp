/*
 * Turns a camera's public fields and transform into pixel rectangles, view matrices and point
 * conversions, and keeps the list of enabled cameras. Conversions run in a chain: world to view
 * space, then through ViewToNdc to viewport, then through pixelRect to screen, with the reverse
 * path for picking rays. Nothing is cached, so a changed field, transform or screen size shows in
 * the next call. The camera list and the two callback lists are static and shared by all cameras.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Built on first use. The pointers are not owned, so a camera has to take itself out before it
// dies.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

// Searches in the order cameras were enabled, so with two tagged cameras the one enabled earlier
// wins.
Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return Registry();
}

Camera::Callbacks& Camera::onPreRender() {
  static Callbacks callbacks;
  return callbacks;
}
Camera::Callbacks& Camera::onPostRender() {
  static Callbacks callbacks;
  return callbacks;
}

// Ids count up from 1 and are not reused after Remove, so a stale id cannot remove a later
// callback.
int Camera::Callbacks::Add(std::function<void(Camera&)> fn) {
  list_.emplace_back(++last_, std::move(fn));
  return last_;
}
// An id that is not in the list changes nothing.
void Camera::Callbacks::Remove(int id) {
  list_.erase(
      std::remove_if(list_.begin(), list_.end(), [id](const auto& e) { return e.first == id; }),
      list_.end());
}
void Camera::Callbacks::Invoke(Camera& camera) {
  // By index: a callback may remove itself.
  for (size_t i = 0; i < list_.size(); ++i) list_[i].second(camera);
}

// Covers a camera destroyed while still listed; otherwise the registry would keep a dangling
// pointer.
Camera::~Camera() {
  Unlist();
}

void Camera::OnEnable() {
  // listed_ mirrors membership in the registry, so a repeated enable adds no second entry.
  if (!listed_) Registry().push_back(this);
  listed_ = true;
}
void Camera::OnDisable() {
  Unlist();
}
void Camera::Unlist() {
  if (!listed_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  listed_ = false;
}

// Clamps the origin first, then cuts the size to what is left of the drawable. With rect (0.5, 0,
// 1, 1) on 800x600, the width becomes 0.5 and the result is (400, 0, 400, 600). Sizes are at least
// one pixel, so aspect and ScreenToViewportPoint never divide by zero.
glm::vec4 Camera::pixelRect() const {
  const glm::vec2 s(Screen::size());
  glm::vec4 r = glm::clamp(rect, glm::vec4(0.0f), glm::vec4(1.0f));
  r.z = std::min(r.z, 1.0f - r.x);
  r.w = std::min(r.w, 1.0f - r.y);
  return {r.x * s.x, r.y * s.y, std::max(r.z * s.x, 1.0f), std::max(r.w * s.y, 1.0f)};
}
int Camera::pixelWidth() const {
  return static_cast<int>(std::lround(pixelRect().z));
}
int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(pixelRect().w));
}
float Camera::aspect() const {
  glm::vec4 r = pixelRect();
  return r.z / r.w;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}
// The inverse of cameraToWorldMatrix without a general matrix inversion: move by the negated
// position first, then undo the rotation. The conjugate is the inverse only for a unit quaternion.
glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return glm::mat4_cast(glm::conjugate(t.rotation())) *
         glm::translate(glm::mat4(1.0f), -t.position());
}

float Camera::effectiveNear() const {
  return orthographic ? nearClipPlane : std::max(nearClipPlane, 0.001f);
}

glm::vec2 Camera::ViewToNdc(const glm::vec3& v) const {
  if (orthographic) {
    const float h = std::max(orthographicSize, 1e-6f);
    return {v.x / (h * aspect()), v.y / h};
  }
  // Half the view's height at distance 1. At 60 degrees t is about 0.577, so a point at z 10
  // reaches the top edge at y 5.77.
  const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  float z = v.z;
  // Keeps the division finite at the camera's own plane while preserving the side. Points behind
  // the camera have negative z and come out mirrored, so callers need z to tell them apart.
  if (std::abs(z) < 1e-6f) z = z < 0.0f ? -1e-6f : 1e-6f;
  return {v.x / (z * t * aspect()), v.y / (z * t)};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec3 v = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
  glm::vec2 n = ViewToNdc(v);
  // Moves -1..1 to 0..1 and passes the view depth through unscaled, which ViewportToWorldPoint
  // needs to go back.
  return {n.x * 0.5f + 0.5f, n.y * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& p) const {
  const glm::vec2 n(p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f);
  glm::vec3 v;
  if (orthographic) {
    v = {n.x * orthographicSize * aspect(), n.y * orthographicSize, p.z};
  } else {
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Undoes the perspective division, so p.z must be the real distance along the view axis; at z
    // 0 every viewport point collapses to the camera's position.
    v = {n.x * p.z * t * aspect(), n.y * p.z * t, p.z};
  }
  return glm::vec3(cameraToWorldMatrix() * glm::vec4(v, 1.0f));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& p) const {
  glm::vec4 r = pixelRect();
  return {r.x + p.x * r.z, r.y + p.y * r.w, p.z};
}
glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
  glm::vec4 r = pixelRect();
  return {(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& p) const {
  Ray ray;
  ray.origin = ViewportToWorldPoint({p.x, p.y, effectiveNear()});
  if (orthographic) {
    ray.direction = transform().forward();
  } else {
    glm::vec3 d = ray.origin - transform().position();
    // Far from the world origin, float rounding can swallow the small near offset and leave d
    // zero; normalizing that would give NaN, so the forward axis is used.
    ray.direction = glm::dot(d, d) > 0.0f ? glm::normalize(d) : transform().forward();
  }
  return ray;
}
Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Reflect(FieldVisitor& v) {
  Visit(v, "fieldOfView", fieldOfView);
  Visit(v, "orthographic", orthographic);
  Visit(v, "orthographicSize", orthographicSize);
  Visit(v, "nearClipPlane", nearClipPlane);
  Visit(v, "farClipPlane", farClipPlane);
  Visit(v, "depth", depth);
  Visit(v, "clearFlags", clearFlags);
  Visit(v, "backgroundColor", backgroundColor);
  Visit(v, "cullingMask", cullingMask);
  Visit(v, "rect", rect);
}

}  // namespace engine
