#pragma once
// The component types a services test's documents may name: the engine's and those of the frame
// and the services.
#include "services/ServicesComponents.h"
#include "tests/support/frame/RegisterFloors.h"

namespace test_support {

inline void RegisterFloorsThroughServices(
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global()) {
  RegisterFloorsThroughFrame(registry);
  RegisterServicesComponents(registry);
}

}  // namespace test_support
