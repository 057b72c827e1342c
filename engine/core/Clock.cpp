/*
 * Reads the time from a replaceable source, falling back to the system clock while that source is
 * empty; SetSource with an empty function therefore acts like ResetSource.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

Clock::Source& Override() {
  static Clock::Source source;
  return source;
}

}  // namespace

DateTime Clock::Now() {
  if (const auto& source = Override()) return source();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMicros(
      std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

void Clock::SetSource(Source source) {
  Override() = std::move(source);
}

void Clock::ResetSource() {
  Override() = nullptr;
}

}  // namespace engine
