#pragma once

namespace engine {
class ComponentRegistry;
// Registers the UI module's component types (for documents and cloning).
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace engine
