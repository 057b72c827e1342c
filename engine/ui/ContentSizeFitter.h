#pragma once
// Sizes its own rectangle to the minimum or preferred size of what it holds (typically the
// content of a scroll view under a layout group).
#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool controlsSelf() const override { return true; }
  std::size_t LayoutHash() const override;
  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void Fit(int axis);
};

}  // namespace engine
