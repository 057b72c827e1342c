/*
 * Keeps a rectangle's anchored position and its Transform's local position in step, in both
 * directions. Sync first absorbs direct moves of the transform into the anchored position, then
 * Place writes the local position as the parent's reference point plus that anchored position.
 * Setters that change the shape call Sync, edit fields, then run Changed, which places the object,
 * reports a new size, updates the rectangles below and asks for a layout rebuild.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/IRectTransformDimensionsChangeHandler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->rect().size() : glm::vec2(0.0f);
}

Rect RectTransform::rect() const {
  // The anchors claim a share of the parent and sizeDelta_ adds to it. Anchors 0 to 1 in a parent
  // 800 wide with a delta of -20 give 780; equal anchors make the delta the size itself.
  glm::vec2 size = (anchorMax_ - anchorMin_) * ParentSize() + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::ReferencePoint() const {
  RectTransform* p = parentRect();
  if (!p) return glm::vec2(0.0f);
  Rect pr = p->rect();
  glm::vec2 lo = pr.min() + anchorMin_ * pr.size();
  glm::vec2 hi = pr.min() + anchorMax_ * pr.size();
  // The pivot picks a point between the anchors. In a parent spanning -100 to 100, anchors 0.25
  // and 0.75 lie at -50 and 50, so a pivot of 1 gives 50.
  return lo + (hi - lo) * pivot_;
}

void RectTransform::Sync() const {
  const Transform& t = transform();
  const Transform* parent = t.parent();
  glm::vec2 local(t.localPosition());
  if (!parentRect()) {
    anchoredPosition_ = local;
    synced_ = true;
    lastParent_ = parent;
    lastLocal_ = local;
    return;
  }
  // On the first sync under a parent rectangle the stored anchored position wins and overwrites
  // the transform's x and y.
  if (synced_) {
    if (parent != lastParent_) {
      // A reparent that kept the world placement changed the local position: it decides.
      if (local != lastLocal_) anchoredPosition_ = local - ReferencePoint();
    } else if (local != lastLocal_) {
      // Measured against the reference point of the last placement, because the parent may have
      // been resized since. With an old reference of 10, a move to local 25 means an anchored
      // position of 15; if the reference is now 20, Place then writes 35.
      anchoredPosition_ = local - lastReference_;
    }
  }
  synced_ = true;
  lastParent_ = parent;
  Place();
}

void RectTransform::Place() const {
  if (!parentRect()) return;
  lastReference_ = ReferencePoint();
  glm::vec2 target = lastReference_ + anchoredPosition_;
  Transform& t = transform();
  glm::vec3 lp = t.localPosition();
  if (lp.x != target.x || lp.y != target.y) t.SetLocalPosition({target.x, target.y, lp.z});
  lastLocal_ = target;
}

void RectTransform::PlaceChildren() const {
  for (Transform* child : transform().children()) {
    if (RectTransform* r = child->gameObject().GetComponent<RectTransform>()) {
      // Sync comes first so a child moved directly keeps that move before the new parent size is
      // applied. The walk goes down through RectTransform children and stops at a plain Transform.
      r->Sync();
      r->CheckResized();
      r->PlaceChildren();
    }
  }
}

void RectTransform::CheckResized() const {
  const glm::vec2 size = rect().size();
  if (sizeKnown_ && size == lastSize_) return;
  const bool first = !sizeKnown_;
  sizeKnown_ = true;
  lastSize_ = size;
  // The first size seen is a baseline and is not reported as a change.
  if (first) return;
  // Collected before any call, so a handler that adds or removes components does not disturb the
  // loop over them.
  std::vector<Component*> handlers;
  for (const auto& c : gameObject().components())
    if (dynamic_cast<IRectTransformDimensionsChangeHandler*>(c.get()) && c->isActiveAndEnabled())
      handlers.push_back(c.get());
  for (Component* c : handlers)
    if (!c->isDestroyed())
      dynamic_cast<IRectTransformDimensionsChangeHandler*>(c)->OnRectTransformDimensionsChange();
}

void RectTransform::Changed() {
  Place();
  CheckResized();
  PlaceChildren();
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}

glm::vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

glm::vec3 RectTransform::anchoredPosition3D() const {
  glm::vec2 p = anchoredPosition();
  return {p.x, p.y, transform().localPosition().z};
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  // Picks up direct moves while the old anchors still hold; otherwise Changed would overwrite them
  // with the stale anchored position. The other setters sync early for the same reason.
  Sync();
  anchorMin_ = v;
  Changed();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  Sync();
  anchorMax_ = v;
  Changed();
}
void RectTransform::SetPivot(glm::vec2 v) {
  Sync();
  pivot_ = v;
  Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  Sync();
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Changed();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  Sync();
  anchoredPosition_ = v;
  // Place does nothing without a parent rectangle, so the local position is written here.
  if (!parentRect()) {
    Transform& t = transform();
    t.SetLocalPosition({v.x, v.y, t.localPosition().z});
    lastLocal_ = v;
    return;
  }
  Place();
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 v) {
  Transform& t = transform();
  glm::vec3 lp = t.localPosition();
  if (lp.z != v.z) t.SetLocalPosition({lp.x, lp.y, v.z});
  SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  glm::vec2 offset = v - offsetMin();
  Sync();
  // Moves the lower-left corner while the opposite one stays. Under a parent rectangle, with size
  // 100, pivot 0.5 and position 0, changing offsetMin from -50 to -70 gives size 120 and position
  // -10, which leaves offsetMax at 50.
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  glm::vec2 offset = v - offsetMax();
  Sync();
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
  Changed();
}

void RectTransform::GetLocalCorners(glm::vec3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
  Sync();
  GetLocalCorners(corners);
  const glm::mat4& m = transform().localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(corners[i], 1.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  glm::vec2 d = sizeDelta_;
  // Solves rect() for the delta: a size of 300 across a fully stretched parent of 800 needs -500.
  d[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool far = edge == Edge::Top || edge == Edge::Right;
  const float anchor = far ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // Converts the inset edge to the pivot's position. Size 100, inset 10 and pivot 0.5 give 60 from
  // a near edge and -60 from a far one.
  anchoredPosition_[axis] =
      far ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  Changed();
}

void RectTransform::Reflect(FieldVisitor& v) {
  Sync();
  Visit(v, "anchorMin", anchorMin_);
  Visit(v, "anchorMax", anchorMax_);
  Visit(v, "pivot", pivot_);
  Visit(v, "anchoredPosition", anchoredPosition_);
  Visit(v, "sizeDelta", sizeDelta_);
}

void RectTransform::Awake() {
  Sync();
  CheckResized();
}
void RectTransform::OnEnable() {
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}
void RectTransform::OnDisable() {
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace engine
