#pragma once
// A value over time through keys, straight between them; before the first key and after the
// last the end values hold. No keys: 0.
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    void Reflect(FieldVisitor& v) {
      Visit(v, "time", time);
      Visit(v, "value", value);
    }
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  // Kept in time order.
  void SetKeys(std::vector<Key> keys);

  void Reflect(FieldVisitor& v);

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
