/*
 * Flattens the canvas trees into a list of items and a list of clips that the items refer to by
 * index. Walk goes depth first and adds an object's graphics before its children's, so children
 * are drawn over their parents. The lists hold plain pointers, so they need collecting again after
 * objects are destroyed.
 */
#include "engine/ui/UiDrawOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
template <class T>
bool HasEnabled(const GameObject& go) {
  for (T* c : go.GetComponents<T>())
    if (c->enabled()) return true;
  return false;
}
}  // namespace

void UiDrawOrder::Collect() {
  items_.clear();
  clips_.clear();
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    RectTransform* rect = canvas->rectTransform();
    if (rect) Walk(rect, canvas, canvas->eventCamera(), -1);
  }
}

void UiDrawOrder::Walk(RectTransform* rect, Canvas* root, const Camera* camera, int clip) {
  GameObject& go = rect->gameObject();
  if (!go.activeInHierarchy()) return;
  // A nested canvas switched off hides its part of the tree.
  if (Canvas* nested = go.GetComponent<Canvas>(); nested && nested != root && !nested->enabled())
    return;
  Mask* mask = nullptr;
  for (Mask* m : go.GetComponents<Mask>())
    if (m->enabled()) mask = m;
  for (const auto& c : go.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || g->isDestroyed() || !g->enabled()) continue;
    // Takes the outer clip: a mask clips its children, not the graphics on its own object.
    items_.push_back({g, root, camera, clip, !mask || mask->showMaskGraphic});
  }
  int inner = clip;
  if (mask || HasEnabled<RectMask2D>(go)) {
    // The parent is already in the list, so indices fall along a chain until -1, which means no
    // clip.
    clips_.push_back({clip, rect, camera});
    inner = static_cast<int>(clips_.size()) - 1;
  }
  for (Transform* child : go.transform().children())
    if (RectTransform* r = child->gameObject().GetComponent<RectTransform>())
      Walk(r, root, camera, inner);
}

bool UiDrawOrder::InsideClips(int clip, glm::vec2 screenPoint) const {
  for (int i = clip; i >= 0; i = clips_[i].parent)
    if (!RectTransformUtility::RectangleContainsScreenPoint(*clips_[i].rect, screenPoint,
                                                            clips_[i].camera))
      return false;
  return true;
}

}  // namespace engine
