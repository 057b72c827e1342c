/*
 * Lays out a RectTransform subtree and holds the process-wide flag that asks for a later rebuild.
 * For each axis, Calculate gathers sizes through ILayoutElement from the leaves up, then Control
 * lets ILayoutController components act from the root down. Inactive objects are skipped with
 * their whole subtree. The flag is set by MarkLayoutForRebuild and handed over by
 * TakeRebuildRequest.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool g_requested = false;
// A depth count rather than a bool, so a rebuild started inside another does not end the outer
// one's suppression of requests.
int g_rebuilding = 0;

void Calculate(Transform& t, int axis) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  for (Transform* child : t.children()) Calculate(*child, axis);
  for (const auto& c : go.components()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
      if (axis == 0)
        e->CalculateLayoutInputHorizontal();
      else
        e->CalculateLayoutInputVertical();
    }
  }
}

void Control(Transform& t, int axis) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  std::vector<ILayoutController*> controllers;
  for (const auto& c : go.components()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* lc = dynamic_cast<ILayoutController*>(c.get())) {
      // Controllers that size their own object go to the front, so its rectangle is settled before
      // the others arrange children in it.
      if (lc->controlsSelf())
        controllers.insert(controllers.begin(), lc);
      else
        controllers.push_back(lc);
    }
  }
  for (ILayoutController* lc : controllers) {
    if (axis == 0)
      lc->SetLayoutHorizontal();
    else
      lc->SetLayoutVertical();
  }
  // A controller may have reordered or resized children; walk them as they are now.
  std::vector<Transform*> children = t.children();
  for (Transform* child : children) Control(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  ++g_rebuilding;
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(root.transform(), axis);
    Control(root.transform(), axis);
  }
  --g_rebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(const RectTransform&) {
  if (g_rebuilding == 0) g_requested = true;
}

bool LayoutRebuilder::TakeRebuildRequest() {
  bool r = g_requested;
  g_requested = false;
  return r;
}

bool LayoutRebuilder::rebuilding() {
  return g_rebuilding > 0;
}

}  // namespace engine
