#include "engine/camera/CameraBrain.h"

#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* CameraBrain::OutputCamera() const {
  return GetComponent<Camera>();
}

void CameraBrain::OnEnable() {
  // Whatever was shown before, the next live camera starts from where the camera stands now.
  hasOutput_ = false;
  seenLive_ = false;
  blending_ = false;
  live_.reset();
}

void CameraBrain::LateUpdate() {
  ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void CameraBrain::Activate(VirtualCamera* incoming, const Camera& camera) {
  VirtualCamera* outgoing = live_.get();
  live_.reset(incoming);
  // The blend starts from what the camera shows right now, halfway through another blend or
  // left where it was while no virtual camera was live. The first camera after enabling cuts.
  if (incoming && seenLive_ && !defaultBlend.IsCut()) {
    blending_ = true;
    blend_ = defaultBlend;
    blendElapsed_ = 0.0f;
    if (hasOutput_) {
      blendFrom_ = output_;
    } else {
      const Transform& t = camera.transform();
      blendFrom_ = {t.position(), t.rotation(), LensSettings::FromCamera(camera)};
    }
  } else {
    blending_ = false;
  }
  if (incoming) seenLive_ = true;
  onCameraActivated.Invoke(incoming, outgoing);
}

void CameraBrain::ManualUpdate(float deltaTime) {
  Camera* camera = OutputCamera();
  if (!camera) return;
  // A body may disable its own camera's object; walk a copy.
  std::vector<VirtualCamera*> cameras = VirtualCamera::All();
  for (VirtualCamera* v : cameras) v->UpdateCameraState(deltaTime);

  VirtualCamera* top = VirtualCamera::Highest();
  if (top != live_.get()) Activate(top, *camera);
  VirtualCamera* live = live_.get();
  if (!live) {
    blending_ = false;
    hasOutput_ = false;
    return;
  }

  CameraState state = live->State();
  bool completed = false;
  if (blending_) {
    blendElapsed_ += deltaTime;
    if (blendElapsed_ >= blend_.time) {
      blending_ = false;
      completed = true;
    } else {
      state = CameraState::Lerp(blendFrom_, state, blend_.Weight(blendElapsed_ / blend_.time));
    }
  }
  output_ = state;
  hasOutput_ = true;
  camera->transform().SetPositionAndRotation(state.position, state.rotation);
  state.lens.ApplyTo(*camera);
  if (completed) onBlendCompleted.Invoke(live);
}

void CameraBrain::Reflect(FieldVisitor& v) {
  Visit(v, "defaultBlend", defaultBlend);
  Visit(v, "ignoreTimeScale", ignoreTimeScale);
}

}  // namespace engine
