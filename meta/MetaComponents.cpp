/*
 * Registers the album popup and its progress button with the given registry.
 */
#include "meta/MetaComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/CollectBtn.h"
#include "meta/CollectPanel.h"

void RegisterMetaComponents(engine::ComponentRegistry& registry) {
  registry.Register<CollectPanel>();
  registry.Register<CollectBtn>();
}
