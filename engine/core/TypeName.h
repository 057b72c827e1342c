#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The full type name of a C++ type as the compiler names it, namespaces included
// (for example "engine::Camera" or "LevelManager").
std::string DemangledName(const std::type_info& type);
std::string DemangledName(std::type_index type);

template <class T>
const std::string& TypeNameOf() {
  static const std::string name = DemangledName(typeid(T));
  return name;
}

}  // namespace engine
