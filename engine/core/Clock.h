#pragma once
// The wall clock behind DateTime::Now. Tests swap its source to fake time; main thread only.
#include <functional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
 public:
  using Source = std::function<DateTime()>;

  static DateTime Now();
  static void SetSource(Source source);
  // Back to the system clock.
  static void ResetSource();
};

}  // namespace engine
