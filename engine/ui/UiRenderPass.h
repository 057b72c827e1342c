#pragma once
// Draws the canvases into the frame's draw list after the 3D pass: every active root canvas in
// drawing order (camera and world canvases, then overlays; by sortingOrder), each in hierarchy
// order. Overlay canvases map their world units (screen pixels) straight to the window; camera
// and world canvases go through their camera. Colours are the graphic's colour times the
// selectable tint times the canvas groups' alpha; masks clip to their rectangle's bounds on the
// window. A material with "_HsvSaturation" below 1 blends the image towards its grey copy.
// Everything is drawn over the 3D content, world canvases included.
#include "engine/core/Runtime.h"

namespace engine {

class DrawList;
class GraphicsDevice;

class UiRenderPass : public RuntimeSystem {
 public:
  // Installs the pass in the current runtime, after the canvas updater and the render system it
  // hooks into, and gives the canvases the device that loads their sprites and sets their
  // texts. Installing again changes the device.
  static UiRenderPass& Install(GraphicsDevice& device, int order = 0);
  ~UiRenderPass() override;

  // Brings the canvases up to date and appends them to the list.
  void Draw(DrawList& list);

 private:
  int overlayId_ = 0;
  bool warnedGrey_ = false;
};

}  // namespace engine
