/*
 * Finds the root of a canvas tree, works out its scale and event camera, and fits screen-space
 * roots to the screen or camera rectangle. Scale and camera are always taken from the root, so
 * nested canvases share its answers. UpdateRootPlacement reads the current rectangle on each call,
 * so it must run again after the screen, camera or scaler changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f)));
}

glm::vec4 ScreenRectOf(const Camera* camera) {
  if (camera) return camera->pixelRect();
  glm::vec2 s(Screen::size());
  return {0.0f, 0.0f, s.x, s.y};
}

}  // namespace

bool Canvas::isRootCanvas() const {
  Transform* parent = transform().parent();
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Goes on past the first canvas found, since the last one met on the way up is the outermost.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const {
  return GetComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
  const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->isActiveAndEnabled()) return 1.0f;
  // Without a worldCamera this stays null, and the size then comes from the whole screen.
  const Camera* camera =
      root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.get() : nullptr;
  glm::vec4 r = ScreenRectOf(camera);
  return scaler->ScaleFactorFor({r.z, r.w});
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateRootPlacement() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  RectTransform* rect = rectTransform();
  if (!rect) return;
  const float s = scaleFactor();
  const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  const glm::vec4 px = ScreenRectOf(camera);

  // With both anchors at one point the size delta is the full size, and the centred pivot makes
  // the position below the middle of the rectangle.
  if (rect->anchorMin() != glm::vec2(0.0f)) rect->SetAnchorMin(glm::vec2(0.0f));
  if (rect->anchorMax() != glm::vec2(0.0f)) rect->SetAnchorMax(glm::vec2(0.0f));
  if (rect->pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
  // Pixels become canvas units: 1920x1080 at s = 2 gives 960x540, which the scale of 2 below
  // brings back to 1920x1080.
  rect->SetSizeDelta(glm::vec2(px.z, px.w) / s);

  glm::vec3 position, scale;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  const glm::vec2 center(px.x + px.z * 0.5f, px.y + px.w * 0.5f);
  if (!camera) {
    position = {center.x, center.y, 0.0f};
    scale = glm::vec3(s);
  } else {
    position = camera->ScreenToWorldPoint({center.x, center.y, planeDistance});
    // The gap between two points one pixel apart at planeDistance is a pixel's world size; at 0.1
    // and s = 2, a canvas unit is 0.2.
    glm::vec3 onePixel = camera->ScreenToWorldPoint({center.x + 1.0f, center.y, planeDistance});
    rotation = camera->transform().rotation();
    scale = glm::vec3(glm::length(onePixel - position) * s);
  }
  Transform& t = transform();
  if (!Near(t.position(), position)) t.SetPosition(position);
  glm::quat r = t.rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value.
  if (std::abs(glm::dot(r, rotation)) < 1.0f - 1e-7f) t.SetRotation(rotation);
  if (!Near(t.localScale(), scale)) t.SetLocalScale(scale);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) return out;
  for (const auto& scene : rt->scenes()) {
    if (!scene->running()) continue;
    for (Canvas* c : scene->FindObjectsOfType<Canvas>())
      if (c->enabled() && c->isRootCanvas()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay;
    const bool bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
    // When just one is an overlay, a goes first exactly if b is that overlay. The stable sort
    // leaves ties in the order they were collected.
    if (ao != bo) return bo;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::Reflect(FieldVisitor& v) {
  Visit(v, "renderMode", renderMode);
  Visit(v, "worldCamera", worldCamera);
  Visit(v, "planeDistance", planeDistance);
  Visit(v, "sortingOrder", sortingOrder);
}

}  // namespace engine
