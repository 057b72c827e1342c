#pragma once
// Base of the layout groups: padding, where the children sit when they do not fill the
// rectangle, the children taking part (active, not ignoring layout) and the sizes the group asks
// of its own parent.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Collects the children taking part; subclasses call it first.
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }
  std::size_t LayoutHash() const override;

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rectTransform() const;
  // The offset from the top or left edge at which content of this size starts.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Places a child `pos` from the left (axis 0) or top (axis 1) edge, keeping or setting its size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  // The subclass's own settings, folded into LayoutHash.
  virtual void HashSettings(std::size_t& h) const = 0;

  std::vector<RectTransform*> rectChildren_;

 private:
  glm::vec2 totalMin_{0.0f};
  glm::vec2 totalPreferred_{0.0f};
  glm::vec2 totalFlexible_{0.0f};
};

}  // namespace engine
