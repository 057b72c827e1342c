/*
 * Registers the drawable components together with the camera and light types in one call. The
 * registry comes from the caller, and a new component type of this module needs its own include
 * and Register line here.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshFilter>();
  registry.Register<MeshRenderer>();
  registry.Register<SkinnedMeshRenderer>();
  registry.Register<Camera>();
  registry.Register<Light>();
  registry.Register<ParticleSystem>();
  registry.Register<TrailRenderer>();
}

}  // namespace engine
