#pragma once
// Draws the particles of the particle systems on and below its object when it wakes as flat
// squares on the canvas, in canvas units (the systems simulate as usual; the scene's cameras no
// longer draw them). The depth of a particle in the canvas frame is dropped, so a system below
// may be turned to open its cone in the canvas plane.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

class UiParticles : public Graphic {
 public:
  UiParticles() { raycastTarget = false; }
  void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
  bool Raycast(glm::vec2, const Camera*) const override { return false; }

 protected:
  // The systems below at wake time: the canvas draws every frame, a search each time is waste.
  void Awake() override;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
