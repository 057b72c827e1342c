#pragma once
// Holds the mesh a MeshRenderer on the same object draws. The serialized field "mesh" is a
// MeshSpec: a library name or a procedural shape.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/MeshSlot.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // Resolved from the MeshSpec on first use; one that names nothing logs an error once.
  std::shared_ptr<Mesh> sharedMesh() { return slot_.Get(*this); }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { slot_.Set(std::move(mesh)); }
  // This filter's own copy, made on first use, so that editing it changes no other object.
  std::shared_ptr<Mesh> mesh() { return slot_.Own(*this); }
  void SetMesh(std::shared_ptr<Mesh> mesh) { slot_.Set(std::move(mesh)); }
  const MeshSpec& spec() const { return slot_.spec(); }
  void SetSpec(const MeshSpec& spec) { slot_.SetSpec(spec); }

  void Reflect(FieldVisitor& v) override { slot_.Reflect(v, "mesh"); }

 private:
  MeshSlot slot_;
};

}  // namespace engine
