/*
 * Turns the pointer's screen position into a local point of the canvas rectangle each frame and
 * writes it as the picture's anchored position. Start finds the canvas once and caches the
 * references that Update checks before it follows. The click pulse is separate from the following
 * and keeps its tween, so that a new click can replace it.
 */
#include "services/UIFollowMouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "frame/SearchUtils.h"

void UIFollowMouse::OnEnable() {
  // This deactivates the whole object, so setting isEnable later does not show it again by itself.
  if (!isEnable) gameObject().SetActive(false);
}

void UIFollowMouse::Start() {
  rectTransform.reset(GetComponent<engine::RectTransform>());
  engine::Canvas* found = nullptr;
  // The roots are searched in order and the first match wins.
  for (engine::GameObject* root : scene().roots()) {
    found =
        SearchUtils::LFirstOrDefault<engine::Canvas>(&root->transform(), "ScreenUIManager", false);
    if (found) break;
  }
  if (!found) {
    engine::Log::Error(DebugName() +
                       ": no canvas named \"ScreenUIManager\" to follow the pointer over");
    return;
  }
  canvas.reset(found);
  _camera.reset(found->GetComponent<engine::Camera>());
  canvasRectTransform.reset(found->rectTransform());
  startScale = transform().localScale();
}

void UIFollowMouse::Update() {
  if (isEnable && canvas && canvasRectTransform && rectTransform) {
    const glm::vec2 screen = engine::Input::pointerPosition();
    // The render mode decides which camera the conversion uses: the canvas's own worldCamera, or
    // the one found on the canvas object.
    switch (canvas->renderMode) {
      case engine::RenderMode::ScreenSpaceCamera:
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvasRectTransform, screen, canvas->worldCamera.get(), pos);
        break;
      case engine::RenderMode::ScreenSpaceOverlay:
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvasRectTransform, screen, _camera.get(), pos);
        break;
      default:
        engine::Log::Error("请选择正确的相机模式!");
        break;
    }
    rectTransform->SetAnchoredPosition(pos);
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    // A pulse still running is stopped and the scale reset, so quick clicks don't leave two
    // sequences writing the same scale. With startScale 1 and offest 0.2, the scale goes to 1.2
    // and back in 0.1 seconds.
    pulse_.Kill();
    engine::Transform& t = transform();
    t.SetLocalScale(startScale);
    pulse_ = engine::Tweens::NewSequence()
                 .Append(engine::DOScale(t, startScale + offest, 0.05f))
                 .Append(engine::DOScale(t, startScale, 0.05f))
                 .SetTarget(&t);
  }
}

void UIFollowMouse::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "offest", offest);
  engine::Visit(v, "isEnable", isEnable);
}
