#pragma once
// The sizes a layout gives an object, from the layout elements on it.
namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  // axis 0 horizontal, 1 vertical.
  static float GetMinSize(const RectTransform& rect, int axis);
  // Never below the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // True when a layout element on the object asks layouts to leave it alone.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
