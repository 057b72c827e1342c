#pragma once
// Procedural meshes. Every builder returns a mesh with normals, uvs, bounds and outward winding.
//
// The tube loop is the band: a tube of radius `tubeRadius` that runs, in the local x-z plane,
// around two post centres at x = -postDistance / 2 (the end side) and x = +postDistance / 2
// (the head side), at `loopRadius` from each centre (a stadium). Local +x runs from the end
// side to the head side; the tube's centre line lies at y = 0. Its blend shapes, in this order:
//   0 "StretchEnd":  weight w moves the end-side half circle w / 100 * stretchLength along +x,
//                    toward the head post; the straight sides shorten evenly behind it.
//   1 "StretchHead": the mirror: the head-side half circle moves w / 100 * stretchLength along -x.
//   2 "Squeeze":     weight w pulls the middle of both straight sides toward the axis by
//                    w / 100 * squeeze * loopRadius (a sine-shaped waist; the half circles stay);
//                    negative weights bulge the sides out, so a wobble can swing through zero.
// So one weight unit is stretchLength / 100 of travel: a band component that moves an end by a
// distance d sets the weight d / ringMaxLength with ringMaxLength = stretchLength / 100. With
// the default stretchLength (= postDistance) the two stretch weights may add up to 100, where
// both half circles meet around one post; beyond that the loop would cross itself. The tube
// is closed (no seam vertices), so a mesh collider baked from it is watertight.
#include "engine/render/Mesh.h"

namespace engine {

class MeshFactory {
 public:
  struct TubeLoopOptions {
    float postDistance = 2.0f;
    float loopRadius = 0.3f;
    float tubeRadius = 0.05f;
    int capSegments = 10;        // path steps along each half circle
    int sideSegments = 6;        // path steps along each straight side
    int tubeSides = 6;           // vertices around the tube
    float stretchLength = 0.0f;  // 0 or less: postDistance
    float squeeze = 0.6f;
  };
  static constexpr int kStretchEnd = 0;
  static constexpr int kStretchHead = 1;
  static constexpr int kSqueeze = 2;

  static Mesh TubeLoop(const TubeLoopOptions& options);
  // Upright along y, centred on the origin, with flat caps.
  static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
  static Mesh Box(const glm::vec3& size = glm::vec3(1.0f));
  static Mesh Sphere(float radius = 0.5f, int longitude = 16, int latitude = 10);
  // In the x-y plane, facing -z (toward a camera that looks along +z).
  static Mesh Quad(const glm::vec2& size = glm::vec2(1.0f));
  // Upright along y; `height` includes both half spheres (at least 2 * radius).
  static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 4);

  // Flips every triangle when the first one winds against its vertex normals; builders whose
  // parametrisation keeps one orientation throughout use it instead of reasoning per face.
  static void MatchWindingToNormals(Mesh& mesh);
};

}  // namespace engine
