/*
 * Provides one shared bus, built on first use, and empties lists in place.
 */
#include "engine/arch/TypeEventSystem.h"

namespace engine {

TypeEventSystem& TypeEventSystem::Global() {
  static TypeEventSystem bus;
  return bus;
}

void TypeEventSystem::Clear() {
  for (auto& [type, list] : lists_) list->Clear();
}

}  // namespace engine
