#pragma once

namespace engine {

// A component told when the rectangle of its object's RectTransform changes size: its own
// size, anchors or pivot changed, or a parent's resize stretched it.
class IRectTransformDimensionsChangeHandler {
 public:
  virtual ~IRectTransformDimensionsChangeHandler() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

}  // namespace engine
