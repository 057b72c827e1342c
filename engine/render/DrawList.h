#pragma once
// What one frame draws, in window pixels: the 3D pass (triangles already projected and sorted
// back to front) and then the UI pass (in canvas order). The platform rasterises it as it is.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/TextureHandle.h"

namespace engine {

struct DrawVertex {
  glm::vec2 position;  // window pixels, origin top-left, y down
  glm::vec4 color;     // straight (not premultiplied) RGBA in 0..1
  glm::vec2 uv;        // texture coordinates; ignored without a texture
};

// A run of triangles sharing one texture and one clip rectangle.
struct DrawBatch {
  TextureHandle texture;           // none: untextured
  std::uint32_t firstIndex = 0;    // into DrawList::indices
  std::uint32_t indexCount = 0;
  bool clip = false;               // clip to clipRect (window pixels: x, y, w, h)
  glm::ivec4 clipRect{0};
};

class DrawList {
 public:
  glm::vec4 clearColor{0.1f, 0.1f, 0.12f, 1.0f};
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawBatch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
  // Appends a triangle, merging it into the last batch when texture and clip match.
  void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, TextureHandle texture = {},
                   const glm::ivec4* clip = nullptr);
  // Appends an axis-aligned or rotated quad (corners in order: top-left, top-right, bottom-right,
  // bottom-left).
  void AddQuad(const DrawVertex corners[4], TextureHandle texture = {}, const glm::ivec4* clip = nullptr);
  size_t triangleCount() const { return indices.size() / 3; }

 private:
  DrawBatch& BatchFor(TextureHandle texture, const glm::ivec4* clip);
};

}  // namespace engine
