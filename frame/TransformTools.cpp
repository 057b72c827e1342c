/*
 * Carries points between the 3D scene, the screen and the UI canvas, and turns a scene object into
 * a canvas one. Both point conversions pass through screen pixels, and the object conversion
 * builds on WorldPosToUI for its target point. The camera and the UI canvas are looked up on each
 * call, so nothing is cached here; when one is missing an error is logged and the result is a zero
 * point.
 */
#include "frame/TransformTools.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "frame/NameCode.h"
#include "frame/UIManager.h"

namespace {

std::string VectorText(const glm::vec3& v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                static_cast<double>(v.y), static_cast<double>(v.z));
  return buf;
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero and no square
// root is needed.
bool IsZero(const glm::vec3& v) {
  return glm::dot(v, v) < 1e-10f;
}

}  // namespace

glm::vec2 TransformTools::WorldPosToUI(const glm::vec3& worldPos) {
  engine::Camera* camera = engine::Camera::main();
  UIManager* ui = UIManager::Instance();
  engine::RectTransform* canvasRect = ui ? ui->GetComponent<engine::RectTransform>() : nullptr;
  if (!camera || !canvasRect) {
    // The camera is named first, so when both are missing the message speaks of the camera only.
    engine::Log::Error(std::string("TransformTools::WorldPosToUI: no ") +
                       (camera ? "UI canvas rectangle" : "main camera"));
    return glm::vec2(0.0f);
  }
  const glm::vec3 s = camera->WorldToScreenPoint(worldPos);
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  const glm::vec2 canvasSize = canvasRect->rect().size();
  // Pixels from the screen centre become a share of the screen, then canvas units. On a 1080 wide
  // screen with a 720 wide canvas, s.x = 810 gives (810 - 540) / 1080 * 720 = 180.
  return {(s.x - w / 2) / w * canvasSize.x, (s.y - h / 2) / h * canvasSize.y};
}

glm::vec2 TransformTools::ConvertUIPosWithDiffAnchorPresets(engine::RectTransform* selfTrans,
                                                            engine::RectTransform* targetTrans,
                                                            engine::Canvas* canvas) {
  constexpr const char* kWhere = "TransformTools::ConvertUIPosWithDiffAnchorPresets";
  if (!canvas) {
    UIManager* ui = UIManager::Instance();
    canvas = ui ? ui->Canvas() : nullptr;
  }
  // A null selfTrans also leaves parent null, so the one test below covers both; the message then
  // tells them apart before it touches selfTrans.
  engine::RectTransform* parent = selfTrans ? selfTrans->parentRect() : nullptr;
  if (!canvas || !targetTrans || !parent) {
    engine::Log::Error(std::string(kWhere) + ": " +
                       (!canvas        ? "no canvas"
                        : !targetTrans ? "no target"
                        : !selfTrans
                            ? "no rectangle to place"
                            : selfTrans->gameObject().Path() + " has no parent rectangle"));
    return glm::vec2(0.0f);
  }
  // The same camera serves both steps, to the screen and back onto the parent's plane; two
  // different ones would not agree on the pixel.
  const engine::Camera* camera = canvas->worldCamera.get();
  const glm::vec2 screen =
      engine::RectTransformUtility::WorldToScreenPoint(camera, targetTrans->transform().position());
  glm::vec2 local(0.0f);
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, camera,
                                                                        local))
    engine::Log::Warning(std::string(kWhere) + ": the view of " + targetTrans->gameObject().Path() +
                         " misses the plane of " + parent->gameObject().Path());
  return local;
}

void TransformTools::ConvertToRectTransform(engine::Transform* selfTransform,
                                            const glm::vec3& scale, const glm::vec3& rotation) {
  engine::Log::Info("scale:" + VectorText(scale));
  engine::Log::Info("rotation:" + VectorText(rotation));
  UIManager* ui = UIManager::Instance();
  if (!selfTransform || !ui) {
    engine::Log::Error(std::string("TransformTools::ConvertToRectTransform: no ") +
                       (selfTransform ? "UI canvas" : "transform"));
    return;
  }
  // Taken first, while the object still stands at its place in the 3D scene; the steps below move
  // it. Without a main camera this is zero and the object is still moved.
  const glm::vec2 p = WorldPosToUI(selfTransform->position());
  selfTransform->SetParent(&ui->transform(), true);
  selfTransform->gameObject().SetLayer(NameCode::LayerUI);
  // Scale, rotation and position are written after the change of parent, so these values are the
  // ones that stay.
  selfTransform->SetLocalScale(IsZero(scale) ? glm::vec3(100.0f) : scale);
  selfTransform->SetRotation(
      engine::QuatFromEulerDegrees(IsZero(rotation) ? glm::vec3(33.0f, 142.0f, -19.0f) : rotation));
  auto* rect = selfTransform->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) rect = selfTransform->gameObject().AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition3D({p.x, p.y, 0.0f});
}

// The result runs from -90 up to 270, with 0 pointing along +y: (0, 1) gives 90 - 90 = 0, (1, 0)
// gives -90, and (0, -1) gives -90 + 360 - 90 = 180.
float TransformTools::CalculaAngle(float x, float y) {
  float angle = std::atan2(y, x) * 57.29578f;
  if (angle < 0.0f) angle += 360.0f;
  return angle - 90.0f;
}
