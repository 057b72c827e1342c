/*
 * Keeps a clip's events in time order: adding, replacing and reflecting them each end in the same
 * stable sort.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Sort() {
  std::stable_sort(
      events_.begin(), events_.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
  events_.push_back(e);
  Sort();
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
  events_ = std::move(events);
  Sort();
}

void AnimationClip::Reflect(FieldVisitor& v) {
  Visit(v, "name", name);
  Visit(v, "length", length);
  Visit(v, "loop", loop);
  Visit(v, "events", events_);
  // A visitor may have filled the list in any order, so the order is restored here.
  Sort();
}

}  // namespace engine
