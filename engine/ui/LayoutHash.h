#pragma once
// Folding layout inputs into one number, so that a canvas can tell cheaply whether anything its
// layout depends on changed since the last rebuild.
#include <cstddef>
#include <cstring>
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine::layouthash {

inline void Mix(std::size_t& h, std::size_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
inline void Mix(std::size_t& h, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  Mix(h, static_cast<std::size_t>(bits));
}
inline void Mix(std::size_t& h, int i) {
  Mix(h, static_cast<std::size_t>(static_cast<unsigned>(i)));
}
inline void Mix(std::size_t& h, bool b) {
  Mix(h, static_cast<std::size_t>(b ? 0x51u : 0x17u));
}
inline void Mix(std::size_t& h, glm::vec2 v) {
  Mix(h, v.x);
  Mix(h, v.y);
}
inline void Mix(std::size_t& h, const std::string& s) {
  Mix(h, std::hash<std::string>{}(s));
}
inline void Mix(std::size_t& h, const void* p) {
  Mix(h, reinterpret_cast<std::size_t>(p));
}

}  // namespace engine::layouthash
