/*
 * Runs the effect component for a timed spell by means of a tween that only counts, and writes
 * field-of-view tweens to the real or the virtual camera as m_CameraType says. Start stores the
 * view that ChangeTimeScale later zooms from and back to, so the camera has to be assigned before
 * then. Callbacks that touch a component hold a Ref to it and test it when they run.
 */
#include "services/CameraShake.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "services/ShakeEffect.h"

namespace PM_CameraShake {

void CameraShake::Awake() {
  SingletonManager::Awake();
  m_Effect.reset(GetComponent<ShakeEffect>());
  if (!m_Effect) engine::Log::Error(DebugName() + ": no ShakeEffect on the object");
}

float CameraShake::FieldOfView() const {
  if (m_CameraType == CameraType::NormalCamera) return mainCamera ? mainCamera->fieldOfView : 0.0f;
  return mainVirtualCamera ? mainVirtualCamera->lens.fieldOfView : 0.0f;
}

void CameraShake::Start() {
  const bool missing = m_CameraType == CameraType::NormalCamera ? !mainCamera : !mainVirtualCamera;
  if (missing) engine::Log::Error(DebugName() + ": no camera to take the field of view of");
  // Read once, so a zoom starts from and returns to this value whatever view an earlier tween left
  // behind. With no camera it is 0.
  startView = FieldOfView();
}

void CameraShake::Shake(const glm::vec3& strength, float duration) {
  if (!m_Effect) return;
  m_Effect->cameraShake.shakeStrength = strength;
  m_Effect->SetEnabled(true);
  engine::Ref<ShakeEffect> effect = m_Effect;
  engine::Tweens::Virtual(0.0f, 1.0f, duration, [](float) {})
      .SetLoops(1)
      .OnComplete([effect] {
        if (effect) effect->SetEnabled(false);
      })
      .SetTarget(this);
}

void CameraShake::DOFieldOfView(float startValue, float endValue, float duration) {
  engine::Ref<CameraShake> self(this);
  engine::Tweens::Virtual(startValue, endValue, duration, [self](float v) {
    if (!self) return;
    if (self->m_CameraType == CameraType::NormalCamera) {
      if (self->mainCamera) self->mainCamera->fieldOfView = v;
    } else if (self->mainVirtualCamera) {
      self->mainVirtualCamera->lens.fieldOfView = v;
    }
  }).SetTarget(this);
}

// Both legs are built from startView: 60 with an offset of 10 goes from 60 to 50 and, when the
// counting tween ends after `duration`, from 50 to 60.
void CameraShake::ChangeTimeScale(float viewOffest, float duration) {
  const float from = startView;
  const float to = startView - viewOffest;
  DOFieldOfView(from, to, duration);
  engine::Ref<CameraShake> self(this);
  engine::Tweens::Virtual(0.0f, 1.0f, duration, [](float) {})
      .OnComplete([self, from, to, duration] {
        if (self) self->DOFieldOfView(to, from, duration);
      })
      .SetTarget(this);
  // Not tied to this object: time must come back to speed even if the shake goes first.
  engine::Time::SetTimeScale(0.2f);
  engine::Tweens::Virtual(0.0f, 1.0f, duration, [](float) {}).OnComplete([] {
    engine::Time::SetTimeScale(1.0f);
  });
}

void CameraShake::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "m_CameraType", m_CameraType);
  engine::Visit(v, "mainVirtualCamera", mainVirtualCamera);
  engine::Visit(v, "mainCamera", mainCamera);
}

}  // namespace PM_CameraShake
