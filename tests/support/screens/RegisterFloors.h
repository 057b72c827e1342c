#pragma once
// The component types a screens test's documents may name: the engine's and those of every game
// floor (the screens are the top one).
#include "chain/ChainComponents.h"
#include "meta/MetaComponents.h"
#include "screens/ScreensComponents.h"
#include "tests/support/puzzle/RegisterFloors.h"

namespace test_support {

inline void RegisterFloorsThroughScreens(
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global()) {
  RegisterFloorsThroughPuzzle(registry);
  RegisterChainComponents(registry);
  RegisterMetaComponents(registry);
  RegisterScreensComponents(registry);
}

}  // namespace test_support
