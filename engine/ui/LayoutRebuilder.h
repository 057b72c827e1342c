#pragma once
// Layout rebuilds. Canvases rebuild lazily (before events and before drawing) when anything a
// layout depends on changed; ForceRebuildLayoutImmediate rebuilds a subtree at once for code
// that reads sizes right after changing the content.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Sizes first (children before parents), then placement (parents before children); the
  // horizontal axis before the vertical, since wrapped heights depend on widths.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Asks for a rebuild of every canvas before the next draw.
  static void MarkLayoutForRebuild(const RectTransform& rect);
  // Whether a rebuild was asked for; clears the request.
  static bool TakeRebuildRequest();
  // True while a rebuild runs (its own size changes ask for nothing).
  static bool rebuilding();
};

}  // namespace engine
