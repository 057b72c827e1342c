#pragma once
namespace engine {

class GraphicsDevice;

// What a graphic may use while it builds its triangles.
struct UiDrawContext {
  GraphicsDevice* device = nullptr;  // none in logic runs: no textures, no text sizes
  // Screen pixels per local unit of the canvas, so that texts are rasterised sharp.
  float pixelScale = 1.0f;
};

}  // namespace engine
