/*
 * Forwards static clock reads and writes to the TimeState of the current runtime, looked up anew
 * at each call.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

TimeState& Time::State() { return Runtime::Current().time(); }
float Time::deltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0, so scaled time can be stopped but not reversed.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// Stored unchanged; it also becomes the deltaTime reading inside fixed steps.
void Time::SetFixedDeltaTime(float step) { State().fixedDeltaTime = step; }
std::uint64_t Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
