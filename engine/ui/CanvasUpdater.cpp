/*
 * Updates each root canvas that has a rectangle in one pass: it is placed for the screen, its
 * rectangles are synced, its layout is rebuilt if needed and its active selectables are refreshed.
 * The need for a rebuild is found by hashing the inputs of the layout and comparing the result
 * with the hash kept on the canvas. A rebuild request or a new graphics device overrides the
 * comparison for all these canvases.
 */
#include "engine/ui/CanvasUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

void SyncTree(const Transform& t) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (const RectTransform* r = t.gameObject().GetComponent<RectTransform>()) r->Sync();
  for (const Transform* child : t.children()) SyncTree(*child);
}

// Everything the layout of the tree depends on: which objects take part, their rectangles'
// anchors and sizes, and the inputs of the layout components.
void HashTree(const Transform& t, std::size_t& h) {
  const GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // The object's address is mixed in so that an object joining or leaving the tree counts as a
  // change even when no other input differs.
  layouthash::Mix(h, static_cast<const void*>(&go));
  for (const auto& c : go.components()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
    // The position is not mixed in here, so moving a rectangle without resizing it does not by
    // itself count as a change.
    if (const auto* r = dynamic_cast<const RectTransform*>(c.get())) {
      layouthash::Mix(h, r->anchorMin());
      layouthash::Mix(h, r->anchorMax());
      layouthash::Mix(h, r->pivot());
      layouthash::Mix(h, r->sizeDelta());
    }
    if (const auto* e = dynamic_cast<const ILayoutElement*>(c.get()))
      layouthash::Mix(h, e->LayoutHash());
    if (const auto* lc = dynamic_cast<const ILayoutController*>(c.get()))
      layouthash::Mix(h, lc->LayoutHash());
  }
  for (const Transform* child : t.children()) HashTree(*child, h);
}

std::size_t TreeHash(const Transform& t) {
  std::size_t h = 0;
  HashTree(t, h);
  return h;
}

}  // namespace

CanvasUpdater* CanvasUpdater::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<CanvasUpdater>() : nullptr;
}

GraphicsDevice* CanvasUpdater::Device() {
  CanvasUpdater* u = Find();
  return u ? u->device_ : nullptr;
}

void CanvasUpdater::UpdateNow() {
  if (CanvasUpdater* u = Find()) u->UpdateCanvases();
}

void CanvasUpdater::SetGraphicsDevice(GraphicsDevice* device) {
  if (device == device_) return;
  device_ = device;
  // Text and sprite sizes were measured without it (or with another one).
  deviceChanged_ = true;
}

void CanvasUpdater::UpdateCanvases() {
  // The request is taken first: with the operands swapped, a device change would skip the call and
  // leave the request untaken in this pass.
  const bool requested = LayoutRebuilder::TakeRebuildRequest() || deviceChanged_;
  deviceChanged_ = false;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    RectTransform* rect = canvas->rectTransform();
    if (!rect) continue;
    canvas->UpdateRootPlacement();
    SyncTree(canvas->transform());
    std::size_t h = TreeHash(canvas->transform());
    if (requested || !canvas->layoutBuilt_ || h != canvas->layoutHash_) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
      // Hashed again because the rebuild itself writes sizes and anchors that are part of the
      // hash. Storing h instead would make the next pass see a difference and rebuild once more.
      canvas->layoutHash_ = TreeHash(canvas->transform());
      canvas->layoutBuilt_ = true;
    }
    for (Selectable* s : canvas->GetComponentsInChildren<Selectable>())
      if (s->isActiveAndEnabled()) s->RefreshState();
  }
}

}  // namespace engine
