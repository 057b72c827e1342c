#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers every component type of the game, so that scene documents can name them and
// templates holding them can be cloned.
void RegisterGameComponents(engine::ComponentRegistry& registry);
