#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault of the scene set-up (an unregistered manager, panel or pool key; a duplicate).
// It aborts the step that hit it; the engine's callback boundary logs it and goes on.
class SetupError : public std::runtime_error {
 public:
  explicit SetupError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
