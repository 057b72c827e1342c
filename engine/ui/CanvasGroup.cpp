#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Calls fn on each enabled group from the object upwards, stopping after one that ignores
// its parents (or when fn returns false).
template <class Fn>
void ForEachGroupUp(const GameObject& go, Fn fn) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!fn(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& go) {
  float a = 1.0f;
  ForEachGroupUp(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
  bool on = true;
  ForEachGroupUp(go, [&](const CanvasGroup& g) {
    on = g.interactable;
    return on;
  });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
  bool on = true;
  ForEachGroupUp(go, [&](const CanvasGroup& g) {
    on = g.blocksRaycasts;
    return on;
  });
  return on;
}

void CanvasGroup::Reflect(FieldVisitor& v) {
  Visit(v, "alpha", alpha);
  Visit(v, "interactable", interactable);
  Visit(v, "blocksRaycasts", blocksRaycasts);
  Visit(v, "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
