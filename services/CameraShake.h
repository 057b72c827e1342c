#pragma once
// The scene's camera shake: drives the ShakeEffect on its object for a while, tweens the field
// of view of the main camera or of the main virtual camera, and plays a slow-motion zoom.
#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "frame/SingletonManager.h"

class ShakeEffect;

namespace PM_CameraShake {

class CameraShake : public SingletonManager<CameraShake> {
 public:
  enum class CameraType { NormalCamera = 0, VirtualCamera = 1 };

  CameraType m_CameraType = CameraType::NormalCamera;
  engine::Ref<ShakeEffect> m_Effect;
  engine::Ref<engine::VirtualCamera> mainVirtualCamera;
  engine::Ref<engine::Camera> mainCamera;
  float startView = 60.0f;

  // Shakes with `strength` for `duration` seconds, each time from the start of the effect.
  void Shake(const glm::vec3& strength, float duration);
  void DOFieldOfView(float startValue, float endValue, float duration);
  // Zooms in by viewOffest and out again, each over `duration`, while time runs at a fifth.
  void ChangeTimeScale(float viewOffest, float duration);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  float FieldOfView() const;
};

}  // namespace PM_CameraShake
