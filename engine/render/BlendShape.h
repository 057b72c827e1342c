#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// One blend shape with a single frame at weight 100: a vertex moves by weight / 100 times its
// delta. Weights are not clamped, so negative weights push the other way.
struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaPositions;  // one per vertex
  std::vector<glm::vec3> deltaNormals;    // one per vertex, or empty when normals stay
};

}  // namespace engine
