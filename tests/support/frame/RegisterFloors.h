/*
 * Fills a component registry with the engine's component sets and then the frame's, so that
 * documents naming those types can be loaded.
 */
#pragma once
// The component types a frame test's documents may name: the engine's and the frame's.
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "frame/FrameComponents.h"

namespace test_support {

// Works on the global registry unless given another. A test must call it before it loads a
// document that names one of these types.
inline void RegisterFloorsThroughFrame(
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global()) {
  engine::RegisterUiComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterCameraComponents(registry);
  engine::RegisterAnimComponents(registry);
  RegisterFrameComponents(registry);
}

}  // namespace test_support
