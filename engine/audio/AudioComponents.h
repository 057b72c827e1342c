#pragma once

namespace engine {
class ComponentRegistry;
// Registers the audio module's component types (for documents and cloning).
void RegisterAudioComponents(ComponentRegistry& registry);
}  // namespace engine
