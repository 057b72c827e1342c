#pragma once
// The virtual cameras of the scene by role: cuts between them through the rig's brain, lens and
// offset tweens on the current one, and the haul-back that snaps the main camera onto the
// player without damping. Every operation on a role with no registration logs it and, so that
// no caller waits for ever, still runs the completion callbacks it was given.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/tween/Tween.h"
#include "frame/BaseFuncManager.h"
#include "services/CameraMessage.h"
#include "services/CameraType.h"

namespace engine {
class Camera;
class CameraBrain;
class FramingTransposer;
class Transform;
class VirtualCamera;
}  // namespace engine

class CameraManager : public BaseFuncManager {
 public:
  using Action = std::function<void()>;

  std::vector<CameraMessage> cameraMess;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::FramingTransposer> framingTransposer;
  engine::Ref<engine::CameraBrain> cinemaBrain;
  engine::Ref<engine::VirtualCamera> currentCamera;

  engine::VirtualCamera* CurrentCamera() const { return currentCamera.get(); }

  // Appends a registration unless that role has one.
  void AddCamera(CameraType type, engine::VirtualCamera* camera);
  bool DicIsHasCamera(CameraType type) const;
  void RemoveCamera(CameraType type);
  engine::VirtualCamera* GetCamera(CameraType type) const;

  // Blends to the role's camera with `style` over cutTime (it gets priority 2, every other
  // registered camera 1); completedAction runs cutTime seconds later, blend ended or not.
  void CutCinemaCamera(CameraType type, float cutTime, engine::CameraBlendStyle style,
                       const Action& startAction, const Action& completedAction);
  // Makes the role's camera current and tweens its field of view (linear).
  void CutCinemaCamera(CameraType type, float view, float cutTime, const Action& completedCallback);
  // Makes it current and tweens the framing body's tracked offset (linear).
  void CutCinemaCamera(CameraType type, const glm::vec3& objOffset, float cutTime,
                       const Action& callback);
  // Both at once; each tween runs the callback when it ends, so it runs twice.
  void CutCinemaCamera(CameraType type, const glm::vec3& objOffset, float view, float cutTime,
                       const Action& callback);
  void CutCameraClipPlane(CameraType type, float endValue, float cutTime, const Action& callback);
  void SetFollowTarget(CameraType type, engine::Transform* target);
  void SetCurrentCamera(engine::VirtualCamera* camera);
  // Which of two real cameras draws over the other.
  void CutCamera(engine::Camera* target, bool isReset);
  // Cuts the main camera onto the player with no damping, and puts the blend style and the
  // damping back 0.1 s later.
  void HaulBackVirtualCameraByDampingZero();

  void Init() {}

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "cameraMess", cameraMess); }

 protected:
  void Awake() override;

 private:
  CameraMessage* Find(CameraType type);
  const CameraMessage* Find(CameraType type) const;
  // The registered camera of the role, or null after logging the missing key.
  engine::VirtualCamera* Require(CameraType type);

  engine::Tween haulBack_;
};
