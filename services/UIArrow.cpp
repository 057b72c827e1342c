#include "services/UIArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "frame/UIManager.h"
#include "services/UICameraController.h"

namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) {
  return a.x * b.y - a.y * b.x;
}

// Whether segments p1-p2 and q1-q2 cross with each one's ends strictly on both sides of the
// other's line; the crossing point in `at`.
bool StrictlyCross(glm::vec2 p1, glm::vec2 p2, glm::vec2 q1, glm::vec2 q2, glm::vec2& at) {
  const float d1 = Cross(p2 - p1, q1 - p1);
  const float d2 = Cross(p2 - p1, q2 - p1);
  const float d3 = Cross(q2 - q1, p1 - q1);
  const float d4 = Cross(q2 - q1, p2 - q1);
  if (!(d1 * d2 < 0.0f && d3 * d4 < 0.0f)) return false;
  at = q1 + (q2 - q1) * (d1 / (d1 - d2));
  return true;
}

// A point behind the camera is brought just in front of it, so that it still projects on the
// side it lies towards.
glm::vec3 InFront(const engine::Camera& camera, glm::vec3 p) {
  const glm::vec3 forward = camera.transform().forward();
  const float d = glm::dot(p - camera.transform().position(), forward);
  if (d <= 0.0f) p += forward * (-1.01f * d);
  return p;
}

}  // namespace

void UIArrow::Init(engine::Transform* targetTransform) {
  UIManager* ui = UIManager::Instance();
  UICameraController* uiCamera = UICameraController::Instance();
  if (!ui || !ui->Canvas() || !uiCamera || !targetTransform) {
    engine::Log::Error(DebugName() +
                       ": Init needs a UIManager canvas, a UICameraController and a target");
    return;
  }
  canvas.reset(ui->Canvas());
  cam = uiCamera->UICamera;
  find.reset(GetComponent<engine::Image>());
  target.reset(&targetTransform->gameObject());
  const engine::Rect r = canvas->rectTransform()->rect();
  const float w = r.width, h = r.height;
  points = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
  isInit = true;
}

void UIArrow::Update() {
  if (!isInit) return;
  engine::Camera* main = engine::Camera::main();
  if (!main || !canvas || !target || !player) return;
  engine::RectTransform* canvasRect = canvas->rectTransform();
  const glm::vec3 ts = main->WorldToScreenPoint(InFront(*main, target->transform().position()));
  const glm::vec3 ps = main->WorldToScreenPoint(InFront(*main, player->transform().position()));
  glm::vec2 a, b;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, ts, cam.get(), a);
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, ps, cam.get(), b);

  glm::vec2 place = a;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 q1(points[i]);
    const glm::vec2 q2(points[(i + 1) % points.size()]);
    glm::vec2 at;
    if (StrictlyCross(a, b, q1, q2, at)) {
      place = at;
      break;
    }
  }
  engine::Transform& canvasTransform = canvas->transform();
  engine::Transform& self = transform();
  const float z = canvasTransform.InverseTransformPoint(self.position()).z;
  self.SetPosition(canvasTransform.TransformPoint({place.x, place.y, z}));
  // The arrow's down axis along a - b: its up axis from the target back to the player.
  const glm::vec2 up = b - a;
  if (glm::dot(up, up) > 0.0f) {
    const float angle = std::atan2(-up.x, up.y);
    self.SetRotation(canvasTransform.rotation() * glm::angleAxis(angle, glm::vec3(0, 0, 1)));
  }
}

void UIArrow::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "player", player);
}
