#pragma once
// The arithmetic that ValueDriver needs for each value type a tween can animate.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

namespace engine::tweenmath {

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
    std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
    std::is_same_v<T, glm::quat>;

template <class T>
T Lerp(const T& a, const T& b, float t) {
  if constexpr (std::is_same_v<T, int>) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
  } else if constexpr (std::is_same_v<T, double>) {
    return a + (b - a) * static_cast<double>(t);
  } else if constexpr (std::is_same_v<T, glm::quat>) {
    return glm::slerp(a, b, t);
  } else {
    return a + (b - a) * t;
  }
}

// The end of a relative tween: `offset` applied on top of `start`.
template <class T>
T Offset(const T& start, const T& offset) {
  if constexpr (std::is_same_v<T, glm::quat>) {
    return start * offset;
  } else {
    return start + offset;
  }
}

// Start and end of pass `pass` of an incremental loop: every pass goes on from the last end.
template <class T>
void Pass(const T& start, const T& end, int pass, T& passStart, T& passEnd) {
  if constexpr (std::is_same_v<T, glm::quat>) {
    glm::quat delta = end * glm::inverse(start);
    float angle = glm::angle(delta);
    glm::quat step = std::abs(angle) < 1e-6f ? glm::quat(1, 0, 0, 0)
                                             : glm::angleAxis(angle * pass, glm::axis(delta));
    passStart = step * start;
    passEnd = step * end;
  } else {
    T delta = end - start;
    passStart =
        start + delta * static_cast<std::conditional_t<std::is_same_v<T, int>, int, float>>(pass);
    passEnd =
        end + delta * static_cast<std::conditional_t<std::is_same_v<T, int>, int, float>>(pass);
  }
}

}  // namespace engine::tweenmath
