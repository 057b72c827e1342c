/*
 * Builds meshes by placing vertices with exact normals and uvs, then joining them with triangles.
 * The curved builders lay vertices out in rows, let GridQuads index them without caring which way
 * they face, and pass the result to Finish, which drops flat triangles, turns the winding to suit
 * the normals and computes bounds. Box and the cylinder's caps settle their winding themselves.
 * Finish edits indices but never moves a vertex, so per-vertex data such as blend shape deltas
 * still lines up afterwards.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = glm::pi<float>();

// A grid of (rows + 1) x (cols + 1) vertices becomes quads; closedCols wraps the last column
// onto the first instead of expecting a seam column.
void GridQuads(Mesh& m, std::uint32_t base, int rows, int cols, bool closedRows, bool closedCols) {
  // Vertices per row: with cols = 6, a closed grid has 6 and an open one has 7. The caller must
  // have pushed exactly that many per row, starting at base.
  const int stride = closedCols ? cols : cols + 1;
  const int rowCount = closedRows ? rows : rows + 1;
  for (int r = 0; r < rows; ++r) {
    // The modulo matters only for closed rows, where the last row joins row 0; in an open grid r +
    // 1 stays below rowCount.
    const int r1 = (r + 1) % rowCount;
    for (int c = 0; c < cols; ++c) {
      const int c1 = closedCols ? (c + 1) % cols : c + 1;
      auto at = [&](int rr, int cc) { return base + static_cast<std::uint32_t>(rr * stride + cc); };
      // For an open grid with base 0 and cols = 6, the first quad has corners 0, 1, 8, 7 and
      // becomes (0, 1, 8) and (0, 8, 7). Both halves turn the same way, as does every other quad,
      // which MatchWindingToNormals relies on.
      m.indices.insert(m.indices.end(),
                       {at(r, c), at(r, c1), at(r1, c1), at(r, c), at(r1, c1), at(r1, c)});
    }
  }
}

// Pole rows of lat-long surfaces collapse one triangle of each quad to a line.
void DropDegenerate(Mesh& m) {
  // Write position of the in-place compaction. It never passes t, so no triangle is overwritten
  // before it has been read.
  size_t kept = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3& a = m.positions[m.indices[t]];
    const glm::vec3 e1 = m.positions[m.indices[t + 1]] - a, e2 = m.positions[m.indices[t + 2]] - a;
    // Both sides grow with the square of the edge length, so the test judges shape rather than
    // size and a tiny mesh keeps its triangles. The <= also drops a triangle shrunk to a point,
    // where both sides are 0.
    if (glm::length(glm::cross(e1, e2)) <= 1e-6f * (glm::dot(e1, e1) + glm::dot(e2, e2))) continue;
    for (size_t k = 0; k < 3; ++k) m.indices[kept + k] = m.indices[t + k];
    kept += 3;
  }
  m.indices.resize(kept);
}

// Needs positions, one normal per position and indices already filled in. Vertices that lose all
// their triangles stay in the arrays and still count toward the bounds.
void Finish(Mesh& m, std::string name) {
  m.name = std::move(name);
  DropDegenerate(m);
  MeshFactory::MatchWindingToNormals(m);
  m.RecalculateBounds();
}

}  // namespace

void MeshFactory::MatchWindingToNormals(Mesh& m) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const glm::vec3& a = m.positions[m.indices[i]];
    glm::vec3 face =
        glm::cross(m.positions[m.indices[i + 1]] - a, m.positions[m.indices[i + 2]] - a);
    if (glm::dot(face, face) < 1e-14f) continue;  // degenerate: says nothing
    // Only the sign of the dot product is used, so the sum need not be normalised.
    glm::vec3 n =
        m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
    // Swapping the last two corners reverses a triangle: (0, 1, 8) becomes (0, 8, 1).
    if (glm::dot(face, n) < 0.0f)
      for (size_t j = 0; j + 2 < m.indices.size(); j += 3)
        std::swap(m.indices[j + 1], m.indices[j + 2]);
    // One triangle with area settles the question for the whole mesh. This is valid only while all
    // triangles share one orientation, so parts wound differently must be added after this call.
    return;
  }
}

// Traces a closed centre line through head cap, +z side, end cap and -z side, then sweeps a ring
// of vertices along it, so side s of path point k is vertex k * sides + s. The default options
// give 10 + 6 + 10 + 6 = 32 path points and 192 vertices.
Mesh MeshFactory::TubeLoop(const TubeLoopOptions& o) {
  const float d = std::max(o.postDistance, 0.0f);
  // The lower limits keep the tube a solid with real cross-sections, whatever the options hold.
  const float R = std::max(o.loopRadius, 1e-4f);
  const float r = std::max(o.tubeRadius, 1e-4f);
  const float travel = o.stretchLength > 0.0f ? o.stretchLength : d;
  const int cap = std::max(o.capSegments, 2);
  const int side = std::max(o.sideSegments, 1);
  const int sides = std::max(o.tubeSides, 3);

  enum Region { HeadCap, Side, EndCap };
  struct PathPoint {
    glm::vec3 centre;
    glm::vec3 outward;  // in the loop's plane
    Region region;
    float t;  // along a straight side: 0 at the end post, 1 at the head post
  };
  std::vector<PathPoint> path;
  const float h = d * 0.5f;
  // Maps x from -h..h to 0..1: with d = 2, x = 0.5 gives 0.75. When the posts coincide the sides
  // have no length, and 0.5 stands in for 0 / 0.
  auto along = [&](float x) { return d > 1e-6f ? (x + h) / d : 0.5f; };
  // Each of the four runs emits its first point but not its last, which is the first point of the
  // next run. With cap = 10 this one ends at 72 degrees, and the side below supplies the 90 degree
  // point. Emitting both would double a cross-section.
  for (int i = 0; i < cap; ++i) {
    float a = -0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(cap);
    glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
    path.push_back({glm::vec3(h, 0.0f, 0.0f) + R * out, out, HeadCap, 1.0f});
  }
  for (int i = 0; i < side; ++i) {
    float x = h - d * static_cast<float>(i) / static_cast<float>(side);
    path.push_back({glm::vec3(x, 0.0f, R), glm::vec3(0, 0, 1), Side, along(x)});
  }
  for (int i = 0; i < cap; ++i) {
    float a = 0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(cap);
    glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
    path.push_back({glm::vec3(-h, 0.0f, 0.0f) + R * out, out, EndCap, 0.0f});
  }
  for (int i = 0; i < side; ++i) {
    float x = -h + d * static_cast<float>(i) / static_cast<float>(side);
    path.push_back({glm::vec3(x, 0.0f, -R), glm::vec3(0, 0, -1), Side, along(x)});
  }

  Mesh m;
  const size_t count = path.size() * static_cast<size_t>(sides);
  m.positions.reserve(count);
  m.normals.reserve(count);
  m.uvs.reserve(count);
  std::vector<glm::vec3> head(count), end(count), squeeze(count, glm::vec3(0.0f));
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  for (size_t k = 0; k < path.size(); ++k) {
    const PathPoint& p = path[k];
    // The whole cross-section moves as one, so the tube stays round under every weight.
    glm::vec3 headDelta(0.0f), endDelta(0.0f), squeezeDelta(0.0f);
    switch (p.region) {
      case HeadCap:
        headDelta.x = -travel;
        break;
      case EndCap:
        endDelta.x = travel;
        break;
      case Side:
        // The shift fades along the side: with travel = 2 and t = 0.75, the head shape moves the
        // point by -1.5 and the end shape by +0.5. At t = 1 and t = 0 the values equal those of
        // the adjoining half circles, so the tube does not tear.
        headDelta.x = -travel * p.t;
        endDelta.x = travel * (1.0f - p.t);
        squeezeDelta.z = -(p.centre.z > 0.0f ? 1.0f : -1.0f) * o.squeeze * R * std::sin(kPi * p.t);
        break;
    }
    for (int s = 0; s < sides; ++s) {
      float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
      // outward and up are perpendicular unit vectors, so n has length 1 without normalising.
      glm::vec3 n = std::cos(phi) * p.outward + std::sin(phi) * up;
      m.positions.push_back(p.centre + r * n);
      m.normals.push_back(n);
      // Neither coordinate reaches 1, because the ring closes on its first vertices instead of a
      // seam; the last quad runs back to 0.
      m.uvs.emplace_back(static_cast<float>(k) / static_cast<float>(path.size()),
                         static_cast<float>(s) / static_cast<float>(sides));
      size_t v = m.positions.size() - 1;
      head[v] = headDelta;
      end[v] = endDelta;
      squeeze[v] = squeezeDelta;
    }
  }
  GridQuads(m, 0, static_cast<int>(path.size()), sides, true, true);
  Finish(m, "TubeLoop");

  // Stretching translates cross-sections along a straight run, which turns no normal; the
  // waist bends the sides, so its normals are the difference of the bent and straight tube.
  std::vector<glm::vec3> bent(m.positions), bentNormals, baseNormals;
  for (size_t i = 0; i < bent.size(); ++i) bent[i] += squeeze[i];
  // Done after Finish because the direction of a smoothed normal follows the winding; a later flip
  // would negate these deltas.
  Mesh::SmoothNormals(bent, m.indices, bentNormals);
  Mesh::SmoothNormals(m.positions, m.indices, baseNormals);
  std::vector<glm::vec3> squeezeNormals(count);
  // Both sides of the subtraction come from SmoothNormals, so its deviation from the exact normals
  // cancels and unbent parts get a zero delta.
  for (size_t i = 0; i < count; ++i) squeezeNormals[i] = bentNormals[i] - baseNormals[i];
  // The order of these calls must match kStretchEnd, kStretchHead and kSqueeze, which are used as
  // indices.
  m.AddBlendShape("StretchEnd", std::move(end));
  m.AddBlendShape("StretchHead", std::move(head));
  m.AddBlendShape("Squeeze", std::move(squeeze), std::move(squeezeNormals));
  return m;
}

// The side repeats its first column so that u can reach 1, and the caps have vertices of their own
// so that the rim stays a hard edge. With 16 segments that makes 34 side and 34 cap vertices.
Mesh MeshFactory::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float hy = height * 0.5f;
  Mesh m;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i <= segments; ++i) {
      float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
      m.positions.push_back(n * radius + glm::vec3(0.0f, row == 0 ? -hy : hy, 0.0f));
      m.normals.push_back(n);
      m.uvs.emplace_back(static_cast<float>(i) / static_cast<float>(segments),
                         static_cast<float>(row));
    }
  }
  GridQuads(m, 0, 1, segments, false, false);
  Finish(m, "");  // the side alone, so the caps below may wind on their own terms
  for (int top = 0; top < 2; ++top) {
    const float y = top ? hy : -hy;
    const glm::vec3 n(0.0f, top ? 1.0f : -1.0f, 0.0f);
    // Read before the push, so it is the index of the centre vertex; the rim follows from centre +
    // 1.
    auto centre = static_cast<std::uint32_t>(m.positions.size());
    m.positions.emplace_back(0.0f, y, 0.0f);
    m.normals.push_back(n);
    m.uvs.emplace_back(0.5f, 0.5f);
    for (int i = 0; i < segments; ++i) {
      float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      m.positions.emplace_back(std::cos(a) * radius, y, std::sin(a) * radius);
      m.normals.push_back(n);
      m.uvs.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    for (int i = 0; i < segments; ++i) {
      std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
      // The modulo closes the fan: with 16 segments, i = 15 pairs the last rim vertex with the
      // first.
      std::uint32_t b = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
      // Seen from above, angle grows counter-clockwise (x toward z); clockwise from outside
      // is therefore (centre, b, a) on top and (centre, a, b) below.
      if (top)
        m.indices.insert(m.indices.end(), {centre, b, a});
      else
        m.indices.insert(m.indices.end(), {centre, a, b});
    }
  }
  m.name = "Cylinder";
  m.RecalculateBounds();
  return m;
}

Mesh MeshFactory::Box(const glm::vec3& size) {
  const glm::vec3 e = size * 0.5f;
  Mesh m;
  // Each face: its normal and two axes in its plane.
  const glm::vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  // Corners run round the edge of the face, so 0-1-2 and 0-2-3 split it along one diagonal.
  const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const auto& f : faces) {
    const glm::vec3 n = f[0], u = f[1], v = f[2];
    auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const glm::vec2& c : corners) {
      // The bracket is a corner of a cube from -1 to 1, scaled by the half size. For size (2, 4,
      // 6), corner (-1, 1) of the +x face is (1, 1, -1) * (1, 2, 3) = (1, 2, -3).
      m.positions.push_back((n + u * c.x + v * c.y) * e);
      m.normals.push_back(n);
      m.uvs.emplace_back(c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f);
    }
    // Opposite faces share the same two axes, so the corner order faces outward on one and inward
    // on the other. The test picks the right order for each face.
    const glm::vec3 w = glm::cross(m.positions[base + 1] - m.positions[base],
                                   m.positions[base + 2] - m.positions[base]);
    if (glm::dot(w, n) > 0.0f)
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
      m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  m.name = "Box";
  m.RecalculateBounds();
  return m;
}

namespace {

// Rings of a lat-long surface from the top pole down; each ring has (segments + 1) vertices.
void AddRing(Mesh& m, float polar, float radius, float yOffset, int segments, float v) {
  for (int i = 0; i <= segments; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    // polar runs from 0 at +y to pi at -y. At a pole the whole ring falls on one point, but its
    // vertices keep separate u values.
    glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
    m.positions.push_back(n * radius + glm::vec3(0.0f, yOffset, 0.0f));
    m.normals.push_back(n);
    m.uvs.emplace_back(static_cast<float>(i) / static_cast<float>(segments), v);
  }
}

}  // namespace

Mesh MeshFactory::Sphere(float radius, int longitude, int latitude) {
  longitude = std::max(longitude, 3);
  latitude = std::max(latitude, 2);
  Mesh m;
  // There is one more ring than latitude. The defaults give 11 rings of 17 vertices, and Finish
  // removes the 32 flat triangles at the poles, leaving 288 of 320.
  for (int j = 0; j <= latitude; ++j)
    AddRing(m, kPi * static_cast<float>(j) / static_cast<float>(latitude), radius, 0.0f, longitude,
            1.0f - static_cast<float>(j) / static_cast<float>(latitude));
  GridQuads(m, 0, latitude, longitude, false, false);
  Finish(m, "Sphere");
  return m;
}

Mesh MeshFactory::Quad(const glm::vec2& size) {
  const glm::vec2 e = size * 0.5f;
  Mesh m;
  m.positions = {{-e.x, -e.y, 0}, {-e.x, e.y, 0}, {e.x, e.y, 0}, {e.x, -e.y, 0}};
  m.normals.assign(4, glm::vec3(0, 0, -1));
  m.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // On a 1 x 1 quad the first triangle gives cross((0, 1, 0), (1, 1, 0)) = (0, 0, -1), which is
  // the stated normal, so Finish flips nothing.
  m.indices = {0, 1, 2, 0, 2, 3};
  Finish(m, "Quad");
  return m;
}

Mesh MeshFactory::Capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  // Distance from the origin to each half sphere's centre: 0.5 for radius 0.5 and height 2. A
  // height under 2 * radius gives 0 and so a sphere.
  const float offset = std::max(height * 0.5f - radius, 0.0f);
  Mesh m;
  const int rows = 2 * rings + 1;  // rings + 1 per half sphere; the gap between them is the body
  int row = 0;
  // The equator is emitted twice, at +offset here and at -offset below, and the quads between the
  // two rings form the body. With offset 0 the rings coincide and Finish drops those triangles.
  // row runs on through both loops so that v falls evenly from 1 to 0.
  for (int j = 0; j <= rings; ++j, ++row)
    AddRing(m, 0.5f * kPi * static_cast<float>(j) / static_cast<float>(rings), radius, offset,
            segments, 1.0f - static_cast<float>(row) / static_cast<float>(rows));
  for (int j = 0; j <= rings; ++j, ++row)
    AddRing(m, 0.5f * kPi + 0.5f * kPi * static_cast<float>(j) / static_cast<float>(rings), radius,
            -offset, segments, 1.0f - static_cast<float>(row) / static_cast<float>(rows));
  GridQuads(m, 0, rows, segments, false, false);
  Finish(m, "Capsule");
  return m;
}

}  // namespace engine
