/*
 * Supplies what layout groups share: collecting children, storing the group's totals, and turning
 * alignment and padding into offsets. The horizontal input pass fills the child list that later
 * passes reuse, so it has to come first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
  return GetComponent<RectTransform>();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Rebuilt from scratch on every horizontal pass, so children added, removed or deactivated since
  // are picked up only then.
  rectChildren_.clear();
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    RectTransform* r = child->gameObject().GetComponent<RectTransform>();
    if (!r || LayoutUtility::IgnoresLayout(*r)) continue;
    rectChildren_.push_back(r);
  }
}

std::size_t LayoutGroup::LayoutHash() const {
  std::size_t h = 0;
  layouthash::Mix(h, padding.left);
  layouthash::Mix(h, padding.right);
  layouthash::Mix(h, padding.top);
  layouthash::Mix(h, padding.bottom);
  layouthash::Mix(h, static_cast<int>(childAlignment));
  HashSettings(h);
  return h;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Reads the anchor as a 3x3 grid numbered row by row. Value 5 gives 5 % 3 = 2, so 1.0
  // horizontally, and 5 / 3 = 1, so 0.5 vertically.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  RectTransform* self = rectTransform();
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float available = self ? self->rect().size()[axis] : 0.0f;
  // With 200 available, padding of 10 on each side and content of 80, the surplus is 100, and
  // centring starts at 10 + 50 = 60. Content that is too large makes the surplus negative, so
  // centred content overflows both ways.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) +
         surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::OnEnable() {
  // The layout is stale whether the group starts or stops taking part, so OnDisable marks it too.
  if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*r);
}
void LayoutGroup::OnDisable() {
  if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*r);
}

void LayoutGroup::Reflect(FieldVisitor& v) {
  Visit(v, "padding", padding);
  Visit(v, "childAlignment", childAlignment);
}

}  // namespace engine
