#pragma once
// The graphics of every active canvas in the order they are drawn (the last one is on top),
// each with its root canvas, event camera and the chain of rectangles clipping it. Drawing
// and the pointer both work from this list, so what is seen on top is what is hit.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;

class UiDrawOrder {
 public:
  struct Clip {
    int parent = -1;  // the clip around this one
    const RectTransform* rect = nullptr;
    const Camera* camera = nullptr;
  };
  struct Item {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
    const Camera* camera = nullptr;
    int clip = -1;
    bool drawn = true;  // false for a mask's hidden face
  };

  // Collects the root canvases in drawing order and everything active below them.
  void Collect();
  const std::vector<Item>& items() const { return items_; }
  const std::vector<Clip>& clips() const { return clips_; }
  // Whether the screen point lies inside every clip rectangle of the chain.
  bool InsideClips(int clip, glm::vec2 screenPoint) const;

 private:
  void Walk(RectTransform* rect, Canvas* root, const Camera* camera, int clip);

  std::vector<Item> items_;
  std::vector<Clip> clips_;
};

}  // namespace engine
