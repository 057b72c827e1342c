#pragma once
// A platform that cannot start (no display, no renderer): the caller may fall back to headless.
#include <stdexcept>
#include <string>

namespace engine {

class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
