#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the component types of meta/ (only those: app/ registers every floor), so that
// scene documents can name them and templates holding them can be cloned. New components of the
// floor are added here.
void RegisterMetaComponents(engine::ComponentRegistry& registry);
