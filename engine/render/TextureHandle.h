#pragma once
#include <cstdint>

namespace engine {

// A texture owned by the graphics device; 0 is none.
struct TextureHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TextureHandle&) const = default;
};

}  // namespace engine
