#pragma once
// A component's reference to a shared mesh, serialized as a MeshSpec: the description is resolved on
// first use, and a mesh assigned in code is written as its library name or live key, so that
// documents and clones both find it again.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshSpec.h"

namespace engine {

class MeshSlot {
 public:
  // `owner` names the component in the error logged (once) when the MeshSpec names no mesh.
  std::shared_ptr<Mesh> Get(const Component& owner);
  void Set(std::shared_ptr<Mesh> mesh);
  // A private copy for the owner, made on first use.
  std::shared_ptr<Mesh> Own(const Component& owner);
  const MeshSpec& spec() const { return spec_; }
  void SetSpec(const MeshSpec& spec);
  // Bumped whenever the slot points at another mesh.
  unsigned revision() const { return revision_; }

  void Reflect(FieldVisitor& v, const char* field);

 private:
  MeshSpec spec_;
  std::shared_ptr<Mesh> mesh_;
  bool fromSpec_ = true;
  bool owned_ = false;
  bool failed_ = false;
  unsigned revision_ = 0;
};

}  // namespace engine
