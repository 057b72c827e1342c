/*
 * Holds virtual cameras in a list keyed by type and moves the view between them or changes one of
 * them. One cut switches by priority with a blend from the brain; the others make the camera
 * current through SetCurrentCamera and tween its field of view, clip plane or tracked offset,
 * without touching priorities. When Require finds no camera it logs, and the cut still runs its
 * callbacks at once, so a caller waiting for completion goes on. The haul-back suspends blending
 * and damping briefly and keeps the old values in the main camera's list entry.
 */
#include "services/CameraManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTweens.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "frame/ExtendTools.h"
#include "services/PlayerController.h"

namespace {
constexpr const char* kMissingKey = "字典中不存在该Key值";

void Run(const CameraManager::Action& action) {
  if (action) action();
}
}  // namespace

void CameraManager::Awake() {
  mainCamera.reset(engine::Camera::main());
  // Stays null without a main camera as well; later uses of the brain test for that.
  cinemaBrain.reset(mainCamera ? mainCamera->GetComponent<engine::CameraBrain>() : nullptr);
  if (!cinemaBrain)
    engine::Log::Error(DebugName() + ": the main camera has no CameraBrain; cuts will not blend");
}

CameraMessage* CameraManager::Find(CameraType type) {
  for (CameraMessage& m : cameraMess)
    if (m.CameraType == type) return &m;
  return nullptr;
}

const CameraMessage* CameraManager::Find(CameraType type) const {
  // Shares one search between both versions; the non-const Find changes nothing, and the result
  // goes out as const again.
  return const_cast<CameraManager*>(this)->Find(type);
}

engine::VirtualCamera* CameraManager::Require(CameraType type) {
  CameraMessage* m = Find(type);
  // An entry whose camera is null counts as missing here, while DicIsHasCamera still reports it as
  // present.
  if (!m || !m->Camera) {
    engine::Log::Error(kMissingKey);
    return nullptr;
  }
  return m->Camera.get();
}

void CameraManager::AddCamera(CameraType type, engine::VirtualCamera* camera) {
  // The first camera of a type stays; to put another in its place, RemoveCamera has to come first.
  if (!Find(type)) cameraMess.emplace_back(type, camera);
}

bool CameraManager::DicIsHasCamera(CameraType type) const {
  return Find(type) != nullptr;
}

void CameraManager::RemoveCamera(CameraType type) {
  for (auto it = cameraMess.begin(); it != cameraMess.end(); ++it) {
    if (it->CameraType == type) {
      cameraMess.erase(it);
      return;
    }
  }
}

engine::VirtualCamera* CameraManager::GetCamera(CameraType type) const {
  const CameraMessage* m = Find(type);
  return m ? m->Camera.get() : nullptr;
}

void CameraManager::CutCinemaCamera(CameraType type, float cutTime, engine::CameraBlendStyle style,
                                    const Action& startAction, const Action& completedAction) {
  engine::VirtualCamera* camera = Require(type);
  if (!camera) {
    Run(startAction);
    Run(completedAction);
    return;
  }
  Run(startAction);
  // Completion is timed by the scheduler and not by the blend, so it fires after cutTime of scaled
  // time even when there is no brain. The action is captured by value because it runs after this
  // call has returned.
  engine::Runtime::Current().scheduler().Invoke(
      cutTime, [completedAction] { Run(completedAction); }, engine::TimeKind::Scaled, this);
  // The blend is set before the priorities change, so the switch they cause finds the new style
  // and time.
  if (cinemaBrain) cinemaBrain->defaultBlend = {style, cutTime};
  // The chosen camera gets 2 and the others go back to 1, which also demotes the one chosen
  // before.
  for (CameraMessage& m : cameraMess)
    if (m.Camera) m.Camera->priority = m.Camera.get() == camera ? 2 : 1;
}

void CameraManager::CutCinemaCamera(CameraType type, float view, float cutTime,
                                    const Action& completedCallback) {
  engine::VirtualCamera* camera = Require(type);
  if (!camera) {
    Run(completedCallback);
    return;
  }
  SetCurrentCamera(camera);
  engine::DOFieldOfView(*camera, view, cutTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([completedCallback] { Run(completedCallback); });
}

void CameraManager::CutCinemaCamera(CameraType type, const glm::vec3& objOffset, float cutTime,
                                    const Action& callback) {
  engine::VirtualCamera* camera = Require(type);
  // Has to precede the test below, because this call refreshes framingTransposer from the camera's
  // body; otherwise the body of the previous camera would be tested and moved.
  if (camera) SetCurrentCamera(camera);
  if (!camera || !framingTransposer) {
    if (camera) engine::Log::Error(camera->DebugName() + ": no FramingTransposer to offset");
    Run(callback);
    return;
  }
  engine::DOTrackedObjectOffset(*framingTransposer, objOffset, cutTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([callback] { Run(callback); });
}

void CameraManager::CutCinemaCamera(CameraType type, const glm::vec3& objOffset, float view,
                                    float cutTime, const Action& callback) {
  engine::VirtualCamera* camera = Require(type);
  if (camera) SetCurrentCamera(camera);
  if (!camera || !framingTransposer) {
    if (camera) engine::Log::Error(camera->DebugName() + ": no FramingTransposer to offset");
    // The caller counts on one call per tween.
    Run(callback);
    Run(callback);
    return;
  }
  // The two tweens run side by side and each reports its own end, so the callback runs twice per
  // cut. A caller that wants to act once has to count to two.
  engine::Tweens::NewSequence()
      .Append(engine::DOTrackedObjectOffset(*framingTransposer, objOffset, cutTime)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([callback] { Run(callback); }))
      .Join(engine::DOFieldOfView(*camera, view, cutTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([callback] { Run(callback); }))
      .SetTarget(camera);
}

void CameraManager::CutCameraClipPlane(CameraType type, float endValue, float cutTime,
                                       const Action& callback) {
  engine::VirtualCamera* camera = Require(type);
  if (!camera) {
    Run(callback);
    return;
  }
  SetCurrentCamera(camera);
  engine::DONearClipPlane(*camera, endValue, cutTime).OnComplete([callback] { Run(callback); });
}

void CameraManager::SetFollowTarget(CameraType type, engine::Transform* target) {
  engine::VirtualCamera* camera = Require(type);
  if (!camera) return;
  SetCurrentCamera(camera);
  camera->SetFollow(target);
}

void CameraManager::SetCurrentCamera(engine::VirtualCamera* camera) {
  // currentCamera and framingTransposer change together, so the offset cuts act on the body of the
  // current camera; a null camera clears both.
  currentCamera.reset(camera);
  framingTransposer.reset(camera ? camera->body() : nullptr);
}

void CameraManager::CutCamera(engine::Camera* target, bool isReset) {
  // The two depths swap: a cut to the target gives main -1 and target 0, and a reset gives main 0
  // and target -1.
  if (mainCamera) mainCamera->depth = isReset ? 0.0f : -1.0f;
  if (target) target->depth = isReset ? -1.0f : 0.0f;
}

void CameraManager::HaulBackVirtualCameraByDampingZero() {
  CameraMessage* main = Find(CameraType::MainCamera);
  if (!main || !main->Camera) return;
  engine::FramingTransposer* body = main->Camera->body();
  // What is put back is what stood before; a second haul-back inside the 0.1 s would otherwise
  // record the zeros of the first.
  if (!haulBack_.IsActive()) {
    if (cinemaBrain) main->blendDefinitionstyle = cinemaBrain->defaultBlend.style;
    if (body) {
      main->XDamping = body->xDamping;
      main->YDamping = body->yDamping;
      main->ZDamping = body->zDamping;
    }
  }
  // Blending and damping are switched off before the follow target is set, so the move to the
  // player is not smoothed.
  if (cinemaBrain) cinemaBrain->defaultBlend.style = engine::CameraBlendStyle::Cut;
  if (body) body->xDamping = body->yDamping = body->zDamping = 0.0f;
  PlayerController* player = PlayerController::Instance();
  SetFollowTarget(CameraType::MainCamera, player ? &player->transform() : nullptr);

  // The old timer is killed only after the IsActive test above; killed earlier, it would look
  // finished and the zeros would be saved as the real damping. With calls at 0 s and 0.06 s, the
  // one restore comes at about 0.16 s and puts back the values from before the first.
  haulBack_.Kill();
  engine::Ref<CameraManager> self(this);
  haulBack_ = ExtendTools::TweenForDelay(0.1f, 1, [self] {
    if (!self) return;
    // Looked up afresh, since cameras added or removed during the delay can move or erase list
    // entries and leave the earlier pointer dangling.
    CameraMessage* m = self->Find(CameraType::MainCamera);
    if (!m || !m->Camera) return;
    if (self->cinemaBrain) self->cinemaBrain->defaultBlend.style = m->blendDefinitionstyle;
    if (engine::FramingTransposer* b = m->Camera->body()) {
      b->xDamping = m->XDamping;
      b->yDamping = m->YDamping;
      b->zDamping = m->ZDamping;
    }
  });
  haulBack_.SetTarget(this);
}
