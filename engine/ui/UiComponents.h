#pragma once

namespace engine {
class ComponentRegistry;
// Registers the UI module's component types (for documents and cloning) and the names of
// their enumerations (so documents can say "Filled" or "MiddleCenter").
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace engine
