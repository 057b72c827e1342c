// Procedural meshes: consistent arrays, outward winding, closed surfaces, and the band's blend
// shapes moving the ends they are named after.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/MeshFactory.h"

namespace render_test {
namespace {

using engine::Mesh;
using engine::MeshFactory;

// Each undirected edge of a closed surface borders exactly two triangles, which run it in
// opposite directions. Vertices at one position count as one (uv seams, poles).
std::string ClosedSurfaceFault(const Mesh& m, bool weld) {
  // Welding rounds coordinates to 1/10000 of a unit: 0.50001 and 0.49999 both become 5000 and get
  // one id. emplace leaves an existing key alone, so the first vertex at a place fixes the id for
  // the rest. Without welding each vertex is its own id, and a seam of doubled vertices shows up
  // as open edges.
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> id(m.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    if (!weld) {
      id[i] = static_cast<int>(i);
      continue;
    }
    const glm::vec3& p = m.positions[i];
    auto key =
        std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    id[i] = ids.emplace(key, static_cast<int>(ids.size())).first->second;
  }
  std::map<std::pair<int, int>, int> directed;
  // Written as t + 2 < size so that an empty index list does not wrap around below zero.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    int a = id[m.indices[t]], b = id[m.indices[t + 1]], c = id[m.indices[t + 2]];
    if (a == b || b == c || a == c) continue;  // collapsed at a pole
    for (auto e : {std::make_pair(a, b), std::make_pair(b, c), std::make_pair(c, a)}) ++directed[e];
  }
  // With consistent winding, neighbours run their common edge in opposite directions, so 3-7 and
  // 7-3 occur once each. A count of 2 points to a flipped or surplus triangle, a missing reverse
  // to a hole.
  for (const auto& [e, n] : directed) {
    if (n != 1)
      return "edge " + std::to_string(e.first) + "-" + std::to_string(e.second) + " is run " +
             std::to_string(n) + " times in one direction";
    if (!directed.count({e.second, e.first}))
      return "edge " + std::to_string(e.first) + "-" + std::to_string(e.second) +
             " has one side only";
  }
  return {};
}

// Counts triangles whose winding disagrees with their normals: the cross product of two edges must
// lie on the same side as the sum of the three corner normals. Triangles without area have no
// direction and are skipped.
size_t InwardFaces(const Mesh& m) {
  size_t bad = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3& a = m.positions[m.indices[t]];
    glm::vec3 face =
        glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a);
    if (glm::length(face) < 1e-9f) continue;
    glm::vec3 n =
        m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
    if (glm::dot(face, n) <= 0.0f) ++bad;
  }
  return bad;
}

// size is the full extent of the bounds, and closed selects the edge test, which an open sheet
// such as the quad cannot pass. make is called inside the loop so that failures carry the mesh's
// name.
struct Built {
  const char* name;
  std::function<Mesh()> make;
  bool closed;
  glm::vec3 size;
};

TEST(MeshFactoryTest, EveryBuilderWindsOutwardWithBoundsAndConsistentArrays) {
  const Built meshes[] = {
      {"box",
       [] {
         return MeshFactory::Box({1, 2, 3});
       },
       true,
       {1, 2, 3}},
      {"cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 12); }, true, {1, 2, 1}},
      {"sphere", [] { return MeshFactory::Sphere(0.5f, 12, 8); }, true, {1, 1, 1}},
      {"capsule", [] { return MeshFactory::Capsule(0.25f, 2.0f, 12, 3); }, true, {0.5f, 2, 0.5f}},
      {"quad",
       [] {
         return MeshFactory::Quad({2, 1});
       },
       false,
       {2, 1, 0}},
      // Six sides around the tube: the top and bottom vertices sit at 60 degrees.
      {"tube loop",
       [] { return MeshFactory::TubeLoop({}); },
       true,
       {2.7f, 0.1f * 0.8660254f, 0.7f}},
  };
  for (const Built& b : meshes) {
    SCOPED_TRACE(b.name);
    Mesh m = b.make();
    EXPECT_EQ(m.Validate(), "");
    EXPECT_GT(m.triangleCount(), 0u);
    EXPECT_EQ(InwardFaces(m), 0u);
    for (const glm::vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (const glm::vec3& p : m.positions) EXPECT_TRUE(m.bounds.Contains(p));
    EXPECT_NEAR(glm::length(m.bounds.size() - b.size), 0.0f, 2e-3f);
    if (b.closed) {
      EXPECT_EQ(ClosedSurfaceFault(m, true), "");
    }
  }
}

TEST(MeshFactoryTest, QuadFacesACameraLookingAlongZ) {
  Mesh q = MeshFactory::Quad();
  const glm::vec3& a = q.positions[q.indices[0]];
  // The same edge order as in InwardFaces gives the side the quad faces. Negative z points back at
  // a camera that looks along +z.
  glm::vec3 face = glm::cross(q.positions[q.indices[1]] - a, q.positions[q.indices[2]] - a);
  EXPECT_LT(face.z, 0.0f);
}

TEST(MeshFactoryTest, TubeLoopIsClosedWithoutWeldingAndHasTheBandShapesInOrder) {
  Mesh m = MeshFactory::TubeLoop({});
  // No welding here: the tube must reuse its first vertices where it closes, both around the loop
  // and around the tube.
  EXPECT_EQ(ClosedSurfaceFault(m, false), "");
  ASSERT_EQ(m.blendShapeCount(), 3);
  EXPECT_EQ(m.GetBlendShapeIndex("StretchEnd"), MeshFactory::kStretchEnd);
  EXPECT_EQ(m.GetBlendShapeIndex("StretchHead"), MeshFactory::kStretchHead);
  EXPECT_EQ(m.GetBlendShapeIndex("Squeeze"), MeshFactory::kSqueeze);
}

// Positions with the given weights applied, as a renderer bakes them.
std::vector<glm::vec3> Apply(const Mesh& m, float end, float head, float squeeze) {
  std::vector<glm::vec3> out = m.positions;
  // Listed in the order of the shapes' indices, which the test above pins down. Weight 100 adds
  // the whole delta, 25 a quarter of it, and a negative weight moves the other way.
  const float w[3] = {end, head, squeeze};
  for (int s = 0; s < 3; ++s)
    for (size_t i = 0; i < out.size(); ++i)
      out[i] += w[s] / 100.0f * m.blendShapes[s].deltaPositions[i];
  return out;
}

TEST(MeshFactoryTest, StretchShapesMoveTheirOwnEndTowardTheOtherPost) {
  MeshFactory::TubeLoopOptions o;
  o.postDistance = 3.0f;
  o.loopRadius = 0.4f;
  o.tubeRadius = 0.05f;
  Mesh m = MeshFactory::TubeLoop(o);
  const float headTip = 1.5f + 0.4f + 0.05f;  // farthest +x point at rest
  struct Case {
    float end, head;
    float maxX, minX;
  };
  // Full weight travels the post distance of 3, so 25 moves the head by 0.75 and 40 moves the end
  // by 1.2. At 50 and 50 each tip moves 1.5, from 1.95 to 0.45, which is loopRadius + tubeRadius
  // around the middle.
  const Case cases[] = {
      {0, 0, headTip, -headTip},
      {0, 25, headTip - 0.75f, -headTip},
      {0, 100, headTip - 3.0f, -headTip},  // the head's half circle now wraps the end post
      {40, 0, headTip, -headTip + 1.2f},
      {50, 50, 0.45f, -0.45f},  // both ends meet around the middle
  };
  for (const Case& c : cases) {
    std::vector<glm::vec3> p = Apply(m, c.end, c.head, 0);
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& v : p) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    EXPECT_NEAR(hi, c.maxX, 1e-4f) << "end " << c.end << " head " << c.head;
    EXPECT_NEAR(lo, c.minX, 1e-4f) << "end " << c.end << " head " << c.head;
  }
  // The end side stays put while the head stretches: every vertex left of the end post.
  std::vector<glm::vec3> stretched = Apply(m, 0, 100, 0);
  for (size_t i = 0; i < m.positions.size(); ++i)
    if (m.positions[i].x < -1.5f) {
      // Exact equality is meant: the head shape's deltas must be zero here, not merely small.
      EXPECT_EQ(stretched[i], m.positions[i]);
    }
}

TEST(MeshFactoryTest, StretchLengthSetsTheTravelOfOneWeightUnit) {
  MeshFactory::TubeLoopOptions o;
  o.stretchLength = 5.0f;  // 0.05 per unit: ringMaxLength = 0.05
  Mesh m = MeshFactory::TubeLoop(o);
  std::vector<glm::vec3> p = Apply(m, 0, 20, 0);
  float hi = -1e9f;
  for (const glm::vec3& v : p) hi = std::max(hi, v.x);
  // The tip rests at 1 + 0.3 + 0.05 = 1.35 and 20 units of 0.05 pull it back by 1, to 0.35. If the
  // travel still followed the default post distance of 2, it would stop at 0.95.
  EXPECT_NEAR(hi, 1.0f + 0.3f + 0.05f - 1.0f, 1e-4f);
}

TEST(MeshFactoryTest, SqueezeNarrowsTheWaistAndKeepsTheEnds) {
  MeshFactory::TubeLoopOptions o;
  o.sideSegments = 8;  // a path point at the middle of each side
  Mesh m = MeshFactory::TubeLoop(o);
  // Returns the largest distance from the x axis among vertices at x = 0. It gives 0 if no vertex
  // lies there, which is why the sides are split into an even number of segments.
  auto waist = [](const std::vector<glm::vec3>& p) {
    float z = 0.0f;
    for (const glm::vec3& v : p)
      if (std::abs(v.x) < 1e-4f) z = std::max(z, std::abs(v.z));
    return z;
  };
  const float rest = waist(m.positions);
  EXPECT_NEAR(rest, 0.3f + 0.05f, 1e-4f);
  // Full squeeze pulls the sides in by 0.6 of the loop radius: 0.35 - 0.18 = 0.17. Weight -30
  // pushes them out by 0.3 * 0.18 = 0.054, to 0.404.
  EXPECT_NEAR(waist(Apply(m, 0, 0, 100)), rest - 0.6f * 0.3f, 1e-4f);
  EXPECT_NEAR(waist(Apply(m, 0, 0, -30)), rest + 0.3f * 0.6f * 0.3f, 1e-4f);  // a wobble bulges
  std::vector<glm::vec3> squeezed = Apply(m, 0, 0, 100);
  // Beyond the posts at x = 1 and x = -1 the squeeze must not move anything. The small margin
  // leaves out vertices that sit right at a post.
  for (size_t i = 0; i < m.positions.size(); ++i)
    if (std::abs(m.positions[i].x) > 1.0f + 1e-4f) {
      EXPECT_EQ(squeezed[i], m.positions[i]);
    }
}

}  // namespace
}  // namespace render_test
