/*
 * Gathers particle systems once on waking and then rebuilds a mesh with one quad per particle on
 * each PopulateMesh call.
 */
#include "engine/ui/UiParticles.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void UiParticles::Awake() {
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) {
    // Stops the scene from drawing the system too, which would show its particles twice.
    ps->sceneDrawn = false;
    systems_.emplace_back(ps);
  }
}

void UiParticles::PopulateMesh(UiMesh& mesh, const UiDrawContext&) {
  mesh.Clear();
  const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
  for (const Ref<ParticleSystem>& ref : systems_) {
    ParticleSystem* ps = ref.get();
    if (!ps || !ps->isActiveAndEnabled() || ps->particles().empty()) continue;
    // Local particles go through their system's matrix first; the others are taken as world
    // positions already.
    const bool local = ps->main.simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 toHere =
        toLocal * (local ? ps->transform().localToWorldMatrix() : glm::mat4(1.0f));
    for (const ParticleSystem::Particle& p : ps->particles()) {
      const glm::vec2 at(toHere * glm::vec4(p.position, 1.0f));
      // Half the size to each side: size 4 reaches 2 units from the centre, unaffected by the
      // matrix.
      const float h = 0.5f * p.size;
      const glm::vec4 c = ps->ParticleColor(p) * color;
      const UiVertex corners[4] = {{at + glm::vec2(-h, -h), c, {0, 0}},
                                   {at + glm::vec2(-h, h), c, {0, 1}},
                                   {at + glm::vec2(h, h), c, {1, 1}},
                                   {at + glm::vec2(h, -h), c, {1, 0}}};
      mesh.AddQuad(corners);
    }
  }
}

}  // namespace engine
