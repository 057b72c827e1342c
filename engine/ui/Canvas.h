#pragma once
// The root of a UI tree. A root canvas in a screen-space mode is sized to the screen (in canvas
// units, after its CanvasScaler) and placed so that its world units map onto screen pixels:
// an overlay canvas sits at (width/2, height/2, 0) with world units of one pixel (times the
// scale factor); a camera canvas sits planeDistance in front of worldCamera, facing it, scaled
// so that it fills the camera's view. A world-space canvas keeps its own transform and size.
// Canvases nested in another canvas are part of the root's tree.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit: the root's CanvasScaler, 1 without one or in world space.
  float scaleFactor() const;
  // What screen points go through for this canvas: null for an overlay (or a camera canvas
  // without its camera), worldCamera else (the main camera for a world canvas without one).
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // Sizes and places a root screen-space canvas for the current screen.
  void UpdateRootPlacement();
  // Enabled root canvases on active objects of the running scenes, in drawing order: camera and
  // world canvases, then overlays; by sortingOrder within each, then by scene and hierarchy.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

  void Reflect(FieldVisitor& v) override;

 protected:
  // A canvas always has a rectangle; one is added when the object has none.
  void Awake() override;

 private:
  friend class CanvasUpdater;
  std::size_t layoutHash_ = 0;
  bool layoutBuilt_ = false;
};

}  // namespace engine
