/*
 * Scrolls by moving the content's anchored position, with limits worked out from bounds in the
 * viewport's local space. UpdateBounds refreshes the two cached boxes and CalculateOffset reads
 * them, so bounds must be current before an offset is asked for. Drag events place the content
 * directly; LateUpdate then handles springing, gliding and clamping after release, estimates
 * velocity during a drag, and raises onValueChanged when position or bounds differ from the
 * remembered state.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// A critically damped spring towards target (the classic game-programming smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of exp(-x), which keeps the spring stable for long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // No overshoot.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

// How far content pulled `over` past the edge follows the pointer: less and less.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result keeps the sign of the pull and stays below viewSize. In a view of 100, a pull of
  // 100 moves the content about 35.5.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
         (over < 0.0f ? -1.0f : 1.0f);
}

void EnsureLayout() {
  // Brings pending layout up to date before sizes are read, but not from inside a rebuild, where
  // it would start another update midway.
  if (!LayoutRebuilder::rebuilding()) CanvasUpdater::UpdateNow();
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  if (!view) return;
  const Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  glm::vec3 corners[4];
  c->GetWorldCorners(corners);
  // Going through world space takes scale and rotation between content and viewport into account;
  // the result is the axis-aligned box around the four corners.
  const glm::mat4 toView = view->transform().worldToLocalMatrix();
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const glm::vec3& w : corners) {
    glm::vec2 p(toView * glm::vec4(w, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
  const glm::vec2 excess = viewBounds_.size() - size;
  const glm::vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0.0f) {
      // Grows small content away from its pivot. In a view of 100, content from 0 to 60 with pivot
      // 1 has an excess of 40: the centre goes from 30 to 10 and the box becomes -40 to 60, with
      // its top edge kept.
      center[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that closes a gap between content and view edge once the content has moved by
// delta; zero means no gap. UpdateBounds makes the content at least as large as the view, so
// opposite edges do not both show a gap.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const glm::vec2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
  if (horizontal) {
    if (lo.x > viewBounds_.min.x)
      offset.x = viewBounds_.min.x - lo.x;
    else if (hi.x < viewBounds_.max.x)
      offset.x = viewBounds_.max.x - hi.x;
  }
  if (vertical) {
    if (hi.y < viewBounds_.max.y)
      offset.y = viewBounds_.max.y - hi.y;
    else if (lo.y > viewBounds_.min.y)
      offset.y = viewBounds_.min.y - lo.y;
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  UpdateBounds();
  const float cs = contentBounds_.size()[axis], vs = viewBounds_.size()[axis];
  // With nothing hidden the division below has no useful meaning, so the answer snaps to one end.
  if (cs <= vs + 1e-5f) return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  // Content from -100 to 200 in a view from 0 to 100 hides 200 units, 100 of them below, which
  // gives 0.5.
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (cs - vs);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
  SetNormalizedOnAxis(v.x, 0);
  SetNormalizedOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  EnsureLayout();
  if (movementType == MovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  const float contentMin = viewBounds_.min[axis] - value * hidden;
  glm::vec2 anchored = c->anchoredPosition();
  // Shifts the anchored position by the distance the content's lower edge has to travel. With a
  // view from 0 to 100 and content 300 long starting at -100, a value of 1 wants the edge at -200,
  // so the position drops by 100.
  const float target = anchored[axis] + contentMin - contentBounds_.min[axis];
  if (std::abs(anchored[axis] - target) > 0.01f) {
    anchored[axis] = target;
    c->SetAnchoredPosition(anchored);
    velocity[axis] = 0.0f;
    UpdateBounds();
  }
}

// Requires content to be set. A disabled axis keeps its present position whatever the caller
// passes.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* c = content.get();
  const glm::vec2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A press stops a gliding view even if no drag follows.
  velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (!isActiveAndEnabled() || !view || !content) return;
  UpdateBounds();
  pointerStartLocal_ = glm::vec2(0.0f);
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *view, eventData.position, eventData.pressEventCamera(), pointerStartLocal_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  // The flag is unset when OnBeginDrag declined the drag or the component was disabled during it.
  if (!dragging_ || !isActiveAndEnabled() || !view || !content) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *view, eventData.position, eventData.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Computed from the start of the drag rather than the last event, so corrections at the edges do
  // not build up.
  glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position now sits at the edge and offset is the opposite of the overshoot, so
    // subtracting the damped value lets the content go partly past it. An offset of -100 in a view
    // of 100 puts it about 35.5 beyond.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  // Velocity is kept, as the glide after release starts from it.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = glm::vec2(0.0f);
}

void ScrollRect::RememberState() {
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  prevPosition_ = content->anchoredPosition();
  hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c || !viewRect()) return;
  EnsureLayout();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  // A zero time step would divide by zero in the velocity estimate.
  if (dt > 0.0f) {
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
      glm::vec2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
          float speed = velocity[a];
          position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
          if (std::abs(speed) < 1.0f) speed = 0.0f;
          velocity[a] = speed;
        } else if (inertia) {
          // Raising the rate to dt makes the slowdown independent of frame rate. At 0.135, a speed
          // of 100 falls to about 36.7 after half a second and 13.5 after a whole one.
          velocity[a] *= std::pow(decelerationRate, dt);
          if (std::abs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
          position[a] += velocity[a] * dt;
        } else {
          velocity[a] = 0.0f;
        }
      }
      // The cached bounds still describe the content before this step, so the planned movement is
      // passed as the delta.
      if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      const glm::vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends in the newest speed to smooth out uneven pointer input: a frame of 0.02 seconds
      // contributes 20 percent, one of 0.1 or longer replaces the old value.
      velocity = glm::mix(velocity, now, std::min(dt * 10.0f, 1.0f));
    }
  }
  // The first pass has nothing remembered and so raises the event too.
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      c->anchoredPosition() != prevPosition_) {
    // Stored before the event, so a handler that scrolls again is noticed in the next LateUpdate.
    RememberState();
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::Reflect(FieldVisitor& v) {
  Visit(v, "content", content);
  Visit(v, "viewport", viewport);
  Visit(v, "horizontal", horizontal);
  Visit(v, "vertical", vertical);
  Visit(v, "movementType", movementType);
  Visit(v, "elasticity", elasticity);
  Visit(v, "inertia", inertia);
  Visit(v, "decelerationRate", decelerationRate);
}

}  // namespace engine
