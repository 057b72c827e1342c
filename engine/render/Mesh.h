#pragma once
// Triangle geometry in local space. Front faces wind clockwise seen from outside, so that
// cross(b - a, c - a) points outward. Sub-meshes split the index list into ranges, one per
// material slot of a renderer.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/BlendShape.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
 public:
  struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
  };

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // one per position
  std::vector<glm::vec2> uvs;      // one per position, or empty
  std::vector<glm::vec4> colors;   // one per position, or empty (white)
  std::vector<std::uint32_t> indices;
  // Empty: one sub-mesh over every index.
  std::vector<SubMesh> subMeshes;
  std::vector<BlendShape> blendShapes;
  // Renderers skip a mesh whose bounds lie outside the view: call RecalculateBounds after
  // moving vertices.
  Bounds bounds;

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh GetSubMesh(int index) const;

  int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  // -1 when no blend shape has that name.
  int GetBlendShapeIndex(const std::string& shapeName) const;
  const std::string& GetBlendShapeName(int index) const { return blendShapes.at(index).name; }
  // Throws std::invalid_argument when the deltas do not match the vertex count.
  void AddBlendShape(std::string shapeName, std::vector<glm::vec3> deltaPositions,
                     std::vector<glm::vec3> deltaNormals = {});

  // Smooth normals: face normals weighted by area, summed at each shared vertex.
  void RecalculateNormals();
  void RecalculateBounds();
  void Clear();
  // Empty when the arrays agree with each other; else what is wrong ("3 normals for 4
  // vertices").
  std::string Validate() const;

  // Area-weighted smooth normals of any positions over these indices.
  static void SmoothNormals(const std::vector<glm::vec3>& positions,
                            const std::vector<std::uint32_t>& indices, std::vector<glm::vec3>& out);
};

}  // namespace engine
