#pragma once
// The triangles a UI graphic draws, in the local units of its rectangle (y up). Texture
// coordinates have v = 0 at the top of the image, as the draw list expects.
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/TextureHandle.h"

namespace engine {

struct UiVertex {
  glm::vec2 position{0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 uv{0.0f};
};

class UiMesh {
 public:
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  TextureHandle texture;

  void Clear() {
    vertices.clear();
    indices.clear();
    texture = {};
  }
  std::uint32_t AddVertex(const UiVertex& v) {
    vertices.push_back(v);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Corners bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const UiVertex corners[4]) {
    std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back(corners[i]);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
  }
  size_t triangleCount() const { return indices.size() / 3; }
  // Area covered, counting each triangle once (for checks of fills).
  float Area() const {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      glm::vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                c = vertices[indices[i + 2]].position;
      sum += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return sum;
  }
};

}  // namespace engine
