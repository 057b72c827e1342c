#pragma once
// The UI camera of a scene that draws its canvas through one: point conversions between it and
// the main camera, and a pooled object that drops from a UI element into the world.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "frame/SingletonManager.h"

class UICameraController : public SingletonManager<UICameraController> {
 public:
  engine::Ref<engine::Camera> UICamera;

  // A point seen by the UI camera, as the main camera's world point at depth 1.
  glm::vec3 UIInUICameraToWorldPointInMainCamera(const glm::vec3& uiPos) const;
  // A world point seen by the main camera, as the UI camera's world point at the same depth.
  glm::vec3 UIInUICameraToWorldPointInMainCameraWithOutZ(const glm::vec3& worldPos) const;
  // Takes an object of pool PName at UITransform's place and flies it along a curve to
  // `target` in `speed` seconds, the curve's middle thrown sideways by up to `offset`; on
  // arrival it goes back to its pool with a light haptic pulse.
  void DropDownFromUI(const std::string& PName, engine::Transform* UITransform,
                      const glm::vec3& target, const glm::vec2& offset, float speed);

 protected:
  void Awake() override;
};
