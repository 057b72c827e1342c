/*
 * Carries points between the UI camera and the main camera by way of screen space, and launches
 * pooled objects on a curved flight into the world. With either camera absent, both conversions
 * hand their input back unchanged.
 */
#include "services/UICameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "frame/Bezier.h"
#include "frame/LPoolManager.h"
#include "services/VibratorManager.h"

void UICameraController::Awake() {
  SingletonManager::Awake();
  UICamera.reset(GetComponent<engine::Camera>());
  if (!UICamera) engine::Log::Error(DebugName() + ": no camera on the object");
}

glm::vec3 UICameraController::UIInUICameraToWorldPointInMainCamera(const glm::vec3& uiPos) const {
  engine::Camera* main = engine::Camera::main();
  if (!UICamera || !main) return uiPos;
  glm::vec3 screen = UICamera->WorldToScreenPoint(uiPos);
  // The depth is overwritten because ScreenToWorldPoint reads z as the distance from the camera.
  screen.z = 1.0f;
  return main->ScreenToWorldPoint(screen);
}

glm::vec3 UICameraController::UIInUICameraToWorldPointInMainCameraWithOutZ(
    const glm::vec3& worldPos) const {
  engine::Camera* main = engine::Camera::main();
  if (!UICamera || !main) return worldPos;
  return UICamera->ScreenToWorldPoint(main->WorldToScreenPoint(worldPos));
}

void UICameraController::DropDownFromUI(const std::string& PName, engine::Transform* UITransform,
                                        const glm::vec3& target, const glm::vec2& offset,
                                        float speed) {
  if (!UITransform) {
    engine::Log::Error(DebugName() + ": DropDownFromUI without a UI transform");
    return;
  }
  const glm::vec3 start = UIInUICameraToWorldPointInMainCameraWithOutZ(UITransform->position());
  engine::GameObject* drop = LPoolManager::Release(PName, start);
  if (!drop) return;
  // The control point starts halfway and is shifted in x and z only: with offset (2, 1) it lands
  // within 2 of the midpoint in x and 1 in z, at the middle height.
  glm::vec3 control = (start + target) * 0.5f;
  control.x += engine::Random::Range(-offset.x, offset.x);
  control.z += engine::Random::Range(-offset.y, offset.y);
  engine::Ref<engine::GameObject> ref(drop);
  // Here `speed` is a duration, so a larger value makes a slower drop.
  engine::DOPath(drop->transform(), Bezier::Bezier2Path(start, control, target), speed,
                 engine::PathType::Linear, 10)
      .SetEase(engine::Ease::Linear)
      .OnComplete([ref] {
        // The object may be destroyed in flight, so the reference is tested first; the pulse fires
        // either way.
        if (ref) ref->SetActive(false);
        VibratorManager::Trigger(0);
      });
}
