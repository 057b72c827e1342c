/*
 * Registers the Link component type with the given registry.
 */
#include "chain/ChainComponents.h"

#include "chain/Link.h"
#include "engine/core/ComponentRegistry.h"

void RegisterChainComponents(engine::ComponentRegistry& registry) {
  registry.Register<Link>();
}
