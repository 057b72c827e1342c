/*
 * Looks up, derives and checks the parallel arrays of a triangle mesh. The arrays are public and
 * nothing here reacts to an edit, so a caller that changes positions or indices runs the
 * Recalculate methods itself. AddBlendShape measures its deltas against the current vertex count,
 * so positions must be in place before it is called. Validate reports a mismatch as text, while
 * AddBlendShape throws.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
  // Without sub-meshes the index is ignored and the whole index list comes back. Otherwise at()
  // throws std::out_of_range, for a negative index too, since the cast turns it into a huge
  // number.
  if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  return subMeshes.at(static_cast<size_t>(index));
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
  for (size_t i = 0; i < blendShapes.size(); ++i)
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

void Mesh::AddBlendShape(std::string shapeName, std::vector<glm::vec3> deltaPositions,
                         std::vector<glm::vec3> deltaNormals) {
  // Empty deltaNormals are accepted; position deltas are needed for every vertex. Both checks run
  // before the push, so a throw leaves the mesh unchanged.
  if (deltaPositions.size() != positions.size() ||
      (!deltaNormals.empty() && deltaNormals.size() != positions.size()))
    throw std::invalid_argument("mesh \"" + name + "\": blend shape \"" + shapeName + "\" has " +
                                std::to_string(deltaPositions.size()) + " deltas for " +
                                std::to_string(positions.size()) + " vertices");
  // Lookup returns the first match, so a second shape with the same name could never be reached by
  // name.
  if (GetBlendShapeIndex(shapeName) >= 0)
    throw std::invalid_argument("mesh \"" + name + "\": blend shape \"" + shapeName +
                                "\" exists already");
  blendShapes.push_back({std::move(shapeName), std::move(deltaPositions), std::move(deltaNormals)});
}

void Mesh::SmoothNormals(const std::vector<glm::vec3>& pos, const std::vector<std::uint32_t>& idx,
                         std::vector<glm::vec3>& out) {
  // Zeroed before pos is read, so out must not be the same vector as pos.
  out.assign(pos.size(), glm::vec3(0.0f));
  // Writing i + 2 < size skips an incomplete last triangle and cannot underflow on a short list.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const glm::vec3& a = pos[idx[i]];
    // Unnormalised: its length is twice the area, which weights big faces more.
    glm::vec3 n = glm::cross(pos[idx[i + 1]] - a, pos[idx[i + 2]] - a);
    out[idx[i]] += n;
    out[idx[i + 1]] += n;
    out[idx[i + 2]] += n;
  }
  for (glm::vec3& n : out) {
    float len = glm::length(n);
    // A vertex used by no triangle, or whose faces cancel out, gets straight up instead of a
    // division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
}

void Mesh::RecalculateNormals() {
  SmoothNormals(positions, indices, normals);
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  bounds = {positions[0], positions[0]};
  for (const glm::vec3& p : positions) bounds.Encapsulate(p);
}

// The name survives; everything else is emptied.
void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  subMeshes.clear();
  blendShapes.clear();
  bounds = {};
}

std::string Mesh::Validate() const {
  const std::string n = std::to_string(positions.size());
  auto count = [&](size_t have, const char* what) {
    return std::to_string(have) + " " + what + " for " + n + " vertices";
  };
  // Checks stop at the first mismatch, so fixing one may reveal another.
  if (normals.size() != positions.size()) return count(normals.size(), "normals");
  if (!uvs.empty() && uvs.size() != positions.size()) return count(uvs.size(), "uvs");
  if (!colors.empty() && colors.size() != positions.size()) return count(colors.size(), "colours");
  if (indices.size() % 3 != 0)
    return std::to_string(indices.size()) + " indices, not whole triangles";
  for (std::uint32_t i : indices)
    if (i >= positions.size())
      return "index " + std::to_string(i) + " past the last of " + n + " vertices";
  for (const SubMesh& s : subMeshes)
    if (s.indexStart + s.indexCount > indices.size() || s.indexCount % 3 != 0)
      return "sub-mesh [" + std::to_string(s.indexStart) + ", +" + std::to_string(s.indexCount) +
             ") outside the " + std::to_string(indices.size()) + " indices";
  for (const BlendShape& b : blendShapes)
    if (b.deltaPositions.size() != positions.size() ||
        (!b.deltaNormals.empty() && b.deltaNormals.size() != positions.size()))
      return "blend shape \"" + b.name + "\" not matching the " + n + " vertices";
  return {};
}

}  // namespace engine
