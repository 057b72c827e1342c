#pragma once
// Something that has a say in the size a layout gives its object: minimum, preferred and
// flexible sizes per axis (negative: no say). The highest priority with a say wins.
#include <cstddef>

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first, the horizontal pass before the vertical one.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const { return 0; }
  // Changes whenever an input of the sizes above changes.
  virtual std::size_t LayoutHash() const = 0;
};

}  // namespace engine
