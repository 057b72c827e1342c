#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers every component type of the engine and of the game, floor by floor, so that the
// shipped scene documents can name them and templates holding them can be cloned.
void RegisterGameComponents(engine::ComponentRegistry& registry);
