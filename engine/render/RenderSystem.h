#pragma once
// Builds the frame's draw list in the Render phase: for each enabled camera in increasing
// depth, the renderers of active objects on the layers it sees, lit, culled, clipped and
// painter-sorted (ScenePass); then the overlay passes in their order, which append on top in
// window pixels (the UI canvas is one). The platform presents drawList() after Render.
//
// A camera after the first that clears (SolidColor or Skybox) paints its rect with its
// background colour first; the first one's colour becomes the list's clear colour (over its
// rect only when the rect is not the whole drawable).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePass.h"

namespace engine {

class Camera;

class RenderSystem : public RuntimeSystem {
 public:
  using OverlayPass = std::function<void(DrawList&)>;

  // The light every lit surface gets, before the lights add theirs.
  glm::vec3 ambientColor{0.45f, 0.45f, 0.5f};

  // The current runtime's render system (a SetupError when none is installed).
  static RenderSystem& Current();

  DrawList& drawList() { return list_; }
  const DrawList& drawList() const { return list_; }

  // Runs after the 3D pass, lower `order` first, equal orders in the order they were added.
  // Returns an id for RemoveOverlayPass.
  int AddOverlayPass(OverlayPass pass, int order = 0);
  void RemoveOverlayPass(int id);

  void Render() override { BuildDrawList(); }
  void BuildDrawList();

  // Counts of the last frame, over every camera.
  const ScenePass::Stats& stats() const { return pass_.stats(); }

 private:
  struct Overlay {
    int id;
    int order;
    OverlayPass pass;
  };
  void Background(const Camera& camera);

  DrawList list_;
  ScenePass pass_;
  std::vector<Camera*> cameras_;
  std::vector<SceneLight> lights_;
  std::vector<Overlay> overlays_;
  int lastOverlay_ = 0;
};

}  // namespace engine
