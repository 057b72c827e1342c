#pragma once
// Sits on a real Camera and shows the live virtual camera through it: every late frame it lets
// the virtual cameras' bodies move, picks the one of highest priority, blends to it with
// defaultBlend when it changes, and writes the result to the camera's transform and lens.
// With no virtual camera enabled it leaves the camera alone.
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  CameraBlendDefinition defaultBlend;
  // Blends and bodies run on unscaled time, so a slowed or stopped clock does not hold them.
  bool ignoreTimeScale = false;

  // Raised when another virtual camera becomes live (incoming, outgoing: either may be null).
  UiEvent<VirtualCamera*, VirtualCamera*> onCameraActivated;
  // Raised in the frame a blend reaches its incoming camera (not for cuts).
  UiEvent<VirtualCamera*> onBlendCompleted;

  Camera* OutputCamera() const;
  VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
  bool IsBlending() const { return blending_; }
  // Seconds into the running blend and its length; 0 when none runs.
  float BlendElapsed() const { return blending_ ? blendElapsed_ : 0.0f; }
  float BlendDuration() const { return blending_ ? blend_.time : 0.0f; }
  // What was last written to the camera.
  const CameraState& CurrentState() const { return output_; }

  // One step of the brain; LateUpdate calls it with the frame time.
  void ManualUpdate(float deltaTime);

  void Reflect(FieldVisitor& v) override;

  // After every other late-frame callback has moved what the cameras follow.
  int ExecutionOrder() const override { return 1000; }

 protected:
  void LateUpdate() override;
  void OnEnable() override;

 private:
  void Activate(VirtualCamera* incoming, const Camera& camera);

  Ref<VirtualCamera> live_;
  bool hasOutput_ = false;
  bool seenLive_ = false;  // a camera was live since the brain was enabled
  bool blending_ = false;
  CameraBlendDefinition blend_;
  float blendElapsed_ = 0.0f;
  CameraState blendFrom_;
  CameraState output_;
};

}  // namespace engine
