#pragma once
// A UI picture that follows the pointer over the "ScreenUIManager" canvas and pulses when the
// primary button goes down. Switched off (isEnable false) it hides itself.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class UIFollowMouse : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> rectTransform;
  glm::vec2 pos{0.0f};
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::RectTransform> canvasRectTransform;
  glm::vec3 startScale{1.0f};
  glm::vec3 offest{0.0f};
  bool isEnable = false;

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Tween pulse_;
};
