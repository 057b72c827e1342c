#pragma once
// Copies the serialized fields of one component onto another of the same type, mapping
// references that point into the cloned tree onto their clones.
#include <map>

#include "engine/core/Object.h"

namespace engine {

class Component;

class FieldCopier {
 public:
  static void Copy(Component& src, Component& dst, const std::map<const Object*, Object*>& remap);
};

}  // namespace engine
