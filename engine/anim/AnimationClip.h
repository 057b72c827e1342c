#pragma once
// A named stretch of animation time with the events it raises. Clips belong to an animator's
// controller; adding an event changes every animator that plays the clip.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Reflect.h"

namespace engine {

class AnimationClip {
 public:
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;

  const std::vector<AnimationEvent>& events() const { return events_; }
  // Kept in time order; events of equal time in the order they were added.
  void AddEvent(const AnimationEvent& e);
  void SetEvents(std::vector<AnimationEvent> events);

  void Reflect(FieldVisitor& v);

 private:
  void Sort();
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
