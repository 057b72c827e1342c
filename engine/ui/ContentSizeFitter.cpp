/*
 * Sizes the object's own rectangle, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports, and leaves an unconstrained axis alone. Its layout hash covers just the
 * two fit modes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                        : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

std::size_t ContentSizeFitter::LayoutHash() const {
  std::size_t h = 0;
  layouthash::Mix(h, static_cast<int>(horizontalFit));
  layouthash::Mix(h, static_cast<int>(verticalFit));
  return h;
}

void ContentSizeFitter::OnEnable() {
  // Enabling changes who decides the size, so a rebuild is asked for; without a rectangle there is
  // nothing to size and no request is made.
  if (RectTransform* r = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*r);
}

void ContentSizeFitter::Reflect(FieldVisitor& v) {
  Visit(v, "horizontalFit", horizontalFit);
  Visit(v, "verticalFit", verticalFit);
}

}  // namespace engine
