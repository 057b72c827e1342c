#pragma once

namespace engine {
class ComponentRegistry;
// Registers the physics module's component types (for documents and cloning).
void RegisterPhysicsComponents(ComponentRegistry& registry);
}  // namespace engine
