#pragma once

namespace engine {
class ComponentRegistry;
// Registers the render module's component types (for documents and cloning).
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace engine
