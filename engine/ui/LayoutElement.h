/*
 * Holds plain stored sizes and a priority that answer the ILayoutElement queries directly, with
 * nothing computed in the layout passes.
 */
#pragma once
// Overrides the sizes a layout gives its object (negative: no override), or takes the object
// out of its parent's layout altogether.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;

  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }
  // The setters only store the value and request no rebuild themselves; the change shows up in
  // LayoutHash.
  void SetMinWidth(float v) { minWidth_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  void SetLayoutPriority(int v) { layoutPriority_ = v; }

  std::size_t LayoutHash() const override;
  void Reflect(FieldVisitor& v) override;

 private:
  // Each size starts negative, so a new element overrides nothing until a value is set.
  float minWidth_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  // One above the ILayoutElement default of 0, which Image and LayoutGroup keep, so sizes set here
  // win over theirs on the same object.
  int layoutPriority_ = 1;
};

}  // namespace engine
