#pragma once
// Something that sets rectangles during a layout rebuild: its own (a size fitter) or its
// children's (a layout group). Called parents first, the horizontal pass before the vertical.
#include <cstddef>

namespace engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Controllers of their own rectangle run before the others on the same object.
  virtual bool controlsSelf() const { return false; }
  virtual std::size_t LayoutHash() const = 0;
};

}  // namespace engine
