/*
 * Turns a C++ type's runtime name into readable form with the ABI's demangler, falling back to the
 * raw name if that fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
  return DemangledName(std::type_index(type));
}

std::string DemangledName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, so std::free must release it.
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

}  // namespace engine
