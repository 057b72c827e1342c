/*
 * Finds the UI graphics under a screen point by testing the items that UiDrawOrder collects. Both
 * entry points collect a new draw order on each call and pass its items through the same Hit test,
 * so they agree on what counts as a hit. Raycast gathers all hits with their details, while
 * HitsAny only needs to know that one exists.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {
namespace {

bool Hit(const UiDrawOrder& order, const UiDrawOrder::Item& item, glm::vec2 point,
         RaycastResult* result) {
  const Graphic& g = *item.graphic;
  if (!g.raycastTarget || !g.isActiveAndEnabled()) return false;
  if (!CanvasGroup::BlocksRaycastsAt(g.gameObject())) return false;
  if (!order.InsideClips(item.clip, point)) return false;
  if (!g.Raycast(point, item.camera)) return false;
  if (result) {
    result->gameObject.reset(&g.gameObject());
    result->isUi = true;
    result->screenPosition = point;
    result->eventCamera.reset(const_cast<Camera*>(item.camera));
    glm::vec3 world(0.0f);
    if (const RectTransform* rect = g.rectTransform())
      RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point, item.camera, world);
    result->worldPosition = world;
    result->distance =
        item.camera ? glm::length(world - item.camera->transform().position()) : 0.0f;
  }
  return true;
}

}  // namespace

void UiRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  UiDrawOrder order;
  order.Collect();
  const auto& items = order.items();
  // Later items are drawn over earlier ones, so walking backwards puts the top-most hit first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    RaycastResult r;
    if (Hit(order, *it, screenPoint, &r)) results.push_back(r);
  }
}

bool UiRaycaster::HitsAny(glm::vec2 screenPoint) {
  UiDrawOrder order;
  order.Collect();
  // Direction does not matter here, since one hit settles the answer.
  for (const auto& item : order.items())
    if (Hit(order, item, screenPoint, nullptr)) return true;
  return false;
}

}  // namespace engine
