/*
 * Turns a serialized description into a mesh, by library lookup or by running a MeshFactory
 * builder. Procedural results are cached in the MeshLibrary under ProceduralKey, so equal
 * descriptions share one mesh.
 */
#include "engine/render/MeshSpec.h"

#include <algorithm>
#include <sstream>

#include "engine/render/MeshFactory.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

void MeshSpec::Reflect(FieldVisitor& v) {
  Visit(v, "name", name);
  Visit(v, "kind", kind);
  Visit(v, "size", size);
  Visit(v, "radius", radius);
  Visit(v, "height", height);
  Visit(v, "segments", segments);
  Visit(v, "postDistance", postDistance);
  Visit(v, "loopRadius", loopRadius);
  Visit(v, "tubeSides", tubeSides);
  Visit(v, "stretchLength", stretchLength);
}

// Only the fields the kind uses go in: a box of size (1, 0.2, 1) gives "box:1,0.2,1" whatever its
// radius. A field that Resolve passes to a builder must appear here too, or different shapes would
// share a cache entry.
std::string MeshSpec::ProceduralKey() const {
  std::ostringstream s;
  s << kind << ':';
  if (kind == "box")
    s << size.x << ',' << size.y << ',' << size.z;
  else if (kind == "quad")
    s << size.x << ',' << size.y;
  else if (kind == "cylinder" || kind == "capsule")
    s << radius << ',' << height << ',' << segments;
  else if (kind == "sphere")
    s << radius << ',' << segments;
  else if (kind == "tubeLoop")
    s << postDistance << ',' << loopRadius << ',' << radius << ',' << segments << ',' << tubeSides
      << ',' << stretchLength;
  return s.str();
}

std::shared_ptr<Mesh> MeshSpec::Resolve(std::string& error) const {
  MeshLibrary& lib = MeshLibrary::Global();
  // A name takes priority over kind, and one that is not found does not fall back to it.
  if (!name.empty()) {
    auto m = lib.Resolve(name);
    if (!m)
      error = name[0] == '#' ? "the run-time mesh " + name + " no longer exists"
                             : "mesh \"" + name + "\" is not in the mesh library";
    return m;
  }
  // Null without an error text; MeshSlot::Get tests empty() first and so never gets here with
  // nothing to report.
  if (kind.empty()) return nullptr;
  const std::string key = ProceduralKey();
  if (auto cached = lib.FindProcedural(key)) return cached;
  Mesh built;
  if (kind == "box") {
    built = MeshFactory::Box(size);
  } else if (kind == "quad") {
    built = MeshFactory::Quad(glm::vec2(size.x, size.y));
  } else if (kind == "cylinder") {
    built = MeshFactory::Cylinder(radius, height, segments);
  } else if (kind == "capsule") {
    built = MeshFactory::Capsule(radius, height, segments);
  } else if (kind == "sphere") {
    // Half as many latitude steps as longitude, since pole to pole is half a turn: 16 segments
    // give 8.
    built = MeshFactory::Sphere(radius, segments, std::max(segments / 2, 2));
  } else if (kind == "tubeLoop") {
    // squeeze and sideSegments keep the factory defaults, as a spec has no fields for them.
    MeshFactory::TubeLoopOptions o;
    o.postDistance = postDistance;
    o.loopRadius = loopRadius;
    o.tubeRadius = radius;
    o.capSegments = segments;
    o.tubeSides = tubeSides;
    o.stretchLength = stretchLength;
    built = MeshFactory::TubeLoop(o);
  } else {
    // Returns before the cache is touched, so an unknown kind leaves no entry.
    error = "unknown mesh kind \"" + kind + "\" (box, quad, cylinder, capsule, sphere, tubeLoop)";
    return nullptr;
  }
  auto shared = std::make_shared<Mesh>(std::move(built));
  lib.AddProcedural(key, shared);
  return shared;
}

}  // namespace engine
