#pragma once
// A store that could not be opened, read or written. The message names the file and, for a
// failed read or write, the key.
#include <stdexcept>
#include <string>

namespace engine {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
