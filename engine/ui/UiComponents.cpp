#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) { registry.Register<Canvas>(); }

}  // namespace engine
