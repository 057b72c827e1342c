#pragma once

namespace engine {
class ComponentRegistry;
// Registers the virtual cameras, their framing body and the brain, and the blend styles' names.
void RegisterCameraComponents(ComponentRegistry& registry);
}  // namespace engine
