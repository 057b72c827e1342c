#pragma once
#include <string>

namespace engine {

// A state as it plays: normalizedTime counts the clip's lengths played (1.5 is halfway
// through the second pass of a looping clip).
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass
  float speed = 1.0f;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

}  // namespace engine
