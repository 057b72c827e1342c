#pragma once
// The component types a puzzle test's documents may name: the engine's and those of the frame,
// the services and the puzzle.
#include "puzzle/PuzzleComponents.h"
#include "tests/support/services/RegisterFloors.h"

namespace test_support {

inline void RegisterFloorsThroughPuzzle(
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global()) {
  RegisterFloorsThroughServices(registry);
  RegisterPuzzleComponents(registry);
}

}  // namespace test_support
