/*
 * Maps between screen points and a rectangle's plane by casting a ray. The calls build on one
 * another: the screen point becomes a ray, the ray a world point on the plane, that point a local
 * one, and the local point is tested against the rectangle. A null camera swaps the perspective
 * steps for a direct use of x and y as pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
  if (!camera) return {world.x, world.y};
  glm::vec3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  Ray ray;
  ray.origin = {screenPoint.x, screenPoint.y, -100.0f};
  // The ray runs straight along z, so a hit on any plane keeps the screen point's x and y.
  ray.direction = {0.0f, 0.0f, 1.0f};
  return ray;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec3& worldPoint) {
  // The plane is taken from the transform, which may lag behind the rectangle until synced.
  rect.Sync();
  const Transform& t = rect.transform();
  Ray ray = ScreenPointToRay(camera, screenPoint);
  glm::vec3 normal = t.rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
  float denom = glm::dot(normal, ray.direction);
  // The ray is almost parallel to the plane and the division below would blow up; worldPoint is
  // left untouched.
  if (std::abs(denom) < 1e-8f) return false;
  // The normal appears above and below the division, so its sign cancels and a rectangle seen from
  // behind is hit too.
  float distance = glm::dot(normal, t.position() - ray.origin) / denom;
  // An overlay canvas is a flat picture of the screen: any depth is in front.
  if (camera && distance < 0.0f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
    // Gives the caller a defined value on a miss, though zero is also the pivot, so the result
    // flag must be checked.
    localPoint = glm::vec2(0.0f);
    return false;
  }
  glm::vec3 local = rect.transform().InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         rect.rect().Contains(local);
}

}  // namespace engine
