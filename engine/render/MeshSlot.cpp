/*
 * Switches a slot between a mesh resolved from its spec, one assigned in code and a private copy.
 * The flags record which case holds, and each switch bumps revision_.
 */
#include "engine/render/MeshSlot.h"

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

std::shared_ptr<Mesh> MeshSlot::Get(const Component& owner) {
  // failed_ stops a bad spec from being resolved and logged on each call; Set and SetSpec clear
  // it.
  if (!mesh_ && fromSpec_ && !failed_ && !spec_.empty()) {
    std::string error;
    mesh_ = spec_.Resolve(error);
    if (mesh_) {
      ++revision_;
    } else {
      failed_ = true;
      Log::Error(owner.DebugName() + ".mesh: " + error);
    }
  }
  return mesh_;
}

void MeshSlot::Set(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  fromSpec_ = false;
  owned_ = false;
  failed_ = false;
  ++revision_;
}

std::shared_ptr<Mesh> MeshSlot::Own(const Component& owner) {
  auto shared = Get(owner);
  if (shared && !owned_) {
    mesh_ = std::make_shared<Mesh>(*shared);
    // The copy no longer matches the spec, so Reflect must write its key instead.
    fromSpec_ = false;
    owned_ = true;
    ++revision_;
  }
  return mesh_;
}

void MeshSlot::SetSpec(const MeshSpec& spec) {
  spec_ = spec;
  mesh_.reset();
  fromSpec_ = true;
  owned_ = false;
  failed_ = false;
  ++revision_;
}

void MeshSlot::Reflect(FieldVisitor& v, const char* field) {
  if (!fromSpec_) {
    spec_ = MeshSpec{};
    spec_.name = MeshLibrary::Global().KeyOf(mesh_);
  }
  MeshSpec before = spec_;
  Visit(v, field, spec_);
  // Only a changed spec drops the mesh, so saving leaves an assigned or copied mesh in place.
  if (!(spec_ == before)) SetSpec(spec_);
}

}  // namespace engine
