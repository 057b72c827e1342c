/*
 * Answers how large a layout should make an object by polling the active ILayoutElement components
 * on it. The size getters pick the member for the axis and let Property settle disagreements by
 * priority. IgnoresLayout is a separate check that callers make themselves, as the size getters do
 * not consult it.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The value of the highest-priority element with a say (>= 0); among equals, the largest.
template <class Get>
float Property(const RectTransform& rect, Get get, float fallback) {
  float value = fallback;
  int best = std::numeric_limits<int>::min();
  for (const auto& c : rect.gameObject().components()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    float v = get(*e);
    if (v < 0.0f) continue;
    int priority = e->layoutPriority();
    // A higher priority replaces the value even when its own is smaller. With 50 at priority 0,
    // then 30 and 40 at priority 1, the result goes 50, 30, 40.
    if (priority > best) {
      value = v;
      best = priority;
    } else if (priority == best && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float pref = axis == 0
                   ? Property(
                         rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
  // A preferred size of 50 with a minimum of 80 yields 80.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  // One active element with the flag is enough; priority plays no part here.
  for (LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>())
    if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
  return false;
}

}  // namespace engine
