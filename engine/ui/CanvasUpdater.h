#pragma once
// Keeps the canvases of the current runtime up to date before they are hit-tested or drawn:
// root canvases sized and placed for the screen, rectangles in line with their transforms,
// selectable tints in line with their canvas groups, and layouts rebuilt where anything they
// depend on changed (or a rebuild was asked for). The event system runs it before routing the
// pointer, the UI pass before drawing, scroll views before they clamp.
#include "engine/core/Runtime.h"

namespace engine {

class GraphicsDevice;
class Transform;

class CanvasUpdater : public RuntimeSystem {
 public:
  // The current runtime's updater, or null.
  static CanvasUpdater* Find();
  // The device texts are measured and sprites sized with; null in logic runs without one.
  static GraphicsDevice* Device();
  // Runs the update of the current runtime, if it has an updater.
  static void UpdateNow();

  void SetGraphicsDevice(GraphicsDevice* device);
  GraphicsDevice* graphicsDevice() const { return device_; }
  void UpdateCanvases();

 private:
  GraphicsDevice* device_ = nullptr;
  bool deviceChanged_ = false;
};

}  // namespace engine
