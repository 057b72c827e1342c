#pragma once

namespace engine {
class ComponentRegistry;
// Registers the animator and the names of its controller's enumerations.
void RegisterAnimComponents(ComponentRegistry& registry);
}  // namespace engine
