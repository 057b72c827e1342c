/*
 * Sizes and places children in one row or column, in two stages per axis. CalcAlongAxis folds the
 * children's sizes into the group's own totals, and SetChildrenAlongAxis reads those totals back
 * to divide up the real size, so the first must have run on an axis before the second. Both take a
 * child's figures from GetChildSizes, so measuring and placing agree. Both split into the same two
 * cases: along the run the sizes add up, across it the largest one counts.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
  if (!controlSize) {
    // Sizes the group does not set are taken as they are.
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Gives a child with no flexible size one share of the spare room; a child asking for 3 shares
  // keeps its 3.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding =
      static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // True when the children do not run along this axis: a vertical group gives true on axis 0 and
  // false on axis 1.
  const bool across = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added spacing after the last child too. Three children of 10 with spacing 5 come to
  // 45, and taking one spacing off leaves 40.
  if (!across && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // SetChildrenAlongAxis divides by preferred minus min, so preferred must not end up below min.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = rectTransform();
  if (!self) return;
  const float size = self->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const float combinedPadding =
      static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool across = isVertical != (axis == 1);

  if (across) {
    const float inner = size - combinedPadding;
    for (RectTransform* child : rectChildren_) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
      // A flexible child fills the inner room, others stop at their preferred size. With size 200
      // and padding 20, a child preferring 50 gets 50, or 180 if it is flexible.
      float required = std::clamp(inner, min, flexible > 0.0f ? size : preferred);
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float inCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + inCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  // Min and preferred already include the padding, so they compare directly with the full size.
  const float totalMin = axis == 0 ? minWidth() : minHeight();
  const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float perFlexible = 0.0f;
  const float surplus = size - totalPreferred;
  if (surplus > 0.0f) {
    // No child takes the surplus, so the whole run shifts by the alignment instead. GetStartOffset
    // adds the padding itself, hence its removal from the argument.
    if (totalFlexible == 0.0f)
      pos = GetStartOffset(axis, totalPreferred - combinedPadding);
    else
      perFlexible = surplus / totalFlexible;
  }
  // How far children grow from min towards preferred: totals of 100 and 200 in a size of 150 give
  // 0.5. Equal totals skip the division by zero.
  float minToPreferred = 0.0f;
  if (totalMin != totalPreferred)
    minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);

  for (size_t i = 0; i < rectChildren_.size(); ++i) {
    RectTransform* child = rectChildren_[reverseArrangement ? rectChildren_.size() - 1 - i : i];
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minToPreferred + flexible * perFlexible;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned inside its slot: 60 wide in a slot of 100,
      // centred, it moves in by 20.
      float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + inCell);
    }
    pos += childSize + spacing;
  }
}

// A setting that affects the layout has to be mixed in here, or changing it leaves LayoutHash as
// it was.
void HorizontalOrVerticalLayoutGroup::HashSettings(std::size_t& h) const {
  layouthash::Mix(h, spacing);
  layouthash::Mix(h, childForceExpandWidth);
  layouthash::Mix(h, childForceExpandHeight);
  layouthash::Mix(h, childControlWidth);
  layouthash::Mix(h, childControlHeight);
  layouthash::Mix(h, reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::Reflect(FieldVisitor& v) {
  LayoutGroup::Reflect(v);
  Visit(v, "spacing", spacing);
  Visit(v, "childForceExpandWidth", childForceExpandWidth);
  Visit(v, "childForceExpandHeight", childForceExpandHeight);
  Visit(v, "childControlWidth", childControlWidth);
  Visit(v, "childControlHeight", childControlHeight);
  Visit(v, "reverseArrangement", reverseArrangement);
}

}  // namespace engine
