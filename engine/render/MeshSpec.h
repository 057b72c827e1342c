#pragma once
// How a document names a mesh: a library name (or a live key, see AssetTable) in "name", or a
// procedural "kind" with its sizes. Fields a kind does not use are ignored:
//   {"kind": "box", "size": [1, 0.2, 1]}            size
//   {"kind": "quad", "size": [2, 1, 0]}             size.x, size.y
//   {"kind": "cylinder", "radius": 0.1, "height": 1, "segments": 16}
//   {"kind": "capsule", "radius": 0.1, "height": 1, "segments": 16}
//   {"kind": "sphere", "radius": 0.5, "segments": 16}
//   {"kind": "tubeLoop", "postDistance": 2, "loopRadius": 0.3, "radius": 0.05, "segments": 10,
//    "tubeSides": 6, "stretchLength": 0}            radius is the tube's; segments per half circle
#include <memory>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

class Mesh;

struct MeshSpec {
  std::string name;
  std::string kind;
  glm::vec3 size{1.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int segments = 16;
  float postDistance = 2.0f;
  float loopRadius = 0.3f;
  int tubeSides = 6;
  float stretchLength = 0.0f;

  bool empty() const { return name.empty() && kind.empty(); }
  bool operator==(const MeshSpec&) const = default;
  void Reflect(FieldVisitor& v);
  // The mesh it names (procedural meshes are built once per distinct spec and shared); null
  // with `error` filled when it names none.
  std::shared_ptr<Mesh> Resolve(std::string& error) const;
  // A text that is equal exactly for specs that build the same procedural mesh.
  std::string ProceduralKey() const;
};

}  // namespace engine
