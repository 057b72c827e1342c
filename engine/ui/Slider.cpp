/*
 * Keeps a value between two limits, shows it through the anchors or fill amount of its rectangles,
 * and turns pointer positions into values. Changes from code and from dragging both end in Set.
 * Normalised positions run from 0 at minValue to 1 at maxValue, and the direction is applied where
 * they meet the screen, in UpdateVisuals and UpdateDrag.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
  // std::clamp needs its limits in order, so a minValue above maxValue is sorted first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  float c = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(c) : c;
}

float Slider::value() const {
  // Clamped again on reading, because the limits are public fields and may have changed since
  // value_ was stored.
  return Clamp(value_);
}
void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped ones work: from 10 to 0, value 4 gives (4 - 10) /
  // (0 - 10) = 0.6.
  if (std::abs(maxValue - minValue) < 1e-6f) return 0.0f;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
  const float c = Clamp(v);
  const bool changed = c != value_;
  value_ = c;
  UpdateVisuals();
  // Listeners run last, so they find the new value stored and shown.
  if (changed && notify) onValueChanged.Invoke(c);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    Image* image = fill->gameObject().GetComponent<Image>();
    if (image && image->type == Image::Type::Filled) {
      image->fillAmount = n;
    } else if (reversed()) {
      // At n = 0.3 a reversed fill spans 0.7 to 1, a forward one 0 to 0.3.
      lo[a] = 1.0f - n;
    } else {
      hi[a] = n;
    }
    if (fill->anchorMin() != lo) fill->SetAnchorMin(lo);
    if (fill->anchorMax() != hi) fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    if (handle->anchorMin() != lo) handle->SetAnchorMin(lo);
    if (handle->anchorMax() != hi) handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The track is the rectangle the handle (or else the fill) moves in.
  RectTransform* track = handleRect ? handleRect->parentRect()
                         : fillRect ? fillRect->parentRect()
                                    : nullptr;
  if (!track) return;
  const int a = axis();
  const Rect r = track->rect();
  if (r.size()[a] <= 0.0f) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *track, eventData.position, eventData.pressEventCamera(), local))
    return;
  // On a track from -100 to 100, local 50 gives t = 0.75, or 0.25 when reversed.
  float t = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void Slider::RefreshState(bool instant) {
  Selectable::RefreshState(instant);
  // Runs even when the base finds its state unchanged, which picks up limits or a direction set
  // directly.
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

void Slider::Reflect(FieldVisitor& v) {
  Selectable::Reflect(v);
  Visit(v, "fillRect", fillRect);
  Visit(v, "handleRect", handleRect);
  Visit(v, "direction", direction);
  Visit(v, "minValue", minValue);
  Visit(v, "maxValue", maxValue);
  Visit(v, "wholeNumbers", wholeNumbers);
  Visit(v, "value", value_);
}

}  // namespace engine
