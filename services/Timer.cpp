/*
 * Adds up scaled time in Update and ticks once interval has passed since the last tick, running
 * the direct callback before the event. In waiting mode isCanToInvoke holds a due tick and
 * isToInvoke the request to fire it; while a tick is held, the clock stands still.
 */
#include "services/Timer.h"

#include <limits>

#include "engine/core/Time.h"

namespace {
engine::UiEvent<> EventOf(const Timer::Action& action) {
  engine::UiEvent<> e;
  if (action) e.AddListener(action);
  return e;
}
}  // namespace

void Timer::Set(bool isAutoStart, float interval_, const Action& onIntervalAction) {
  isEnabled = isAutoStart;
  onIntervalEvent = EventOf(onIntervalAction);
  interval = interval_;
  currentCount = 0;
}

void Timer::Set(float interval_, bool isWaitToInvoke_, const Action& onIntervalAction) {
  isEnabled = false;
  onIntervalEvent = EventOf(onIntervalAction);
  interval = interval_;
  isWaitToInvoke = isWaitToInvoke_;
  currentCount = 0;
}

void Timer::Set(float interval_, int repeatCount_, const Action& onIntervalAction,
                const Action& onCompleteAction) {
  isEnabled = true;
  onIntervalEvent = EventOf(onIntervalAction);
  onCompleteEvent = EventOf(onCompleteAction);
  interval = interval_;
  repeatCount = repeatCount_;
  currentCount = 0;
}

void Timer::ToReset() {
  currentTime = 0.0f;
  currentCount = 0;
  lastTime = 0.0f;
  isCanToInvoke = false;
  isToInvoke = false;
}

void Timer::Restart() {
  ToReset();
  ToStart();
}

void Timer::FireInterval() {
  if (onIntervalCall) onIntervalCall(*this);
  onIntervalEvent.Invoke();
}

void Timer::Update() {
  if (!isEnabled) return;
  if (isWaitToInvoke) {
    if (isCanToInvoke) {
      if (!isToInvoke) return;
      isCanToInvoke = false;
      isToInvoke = false;
      FireInterval();
      return;
    }
    // A request made while no tick is due is dropped, so it cannot fire a later one.
    if (isToInvoke) {
      isToInvoke = false;
      return;
    }
  }
  currentTime += engine::Time::deltaTime();
  if (currentTime < delay || currentTime - lastTime < interval) return;
  // The overshoot is not carried over: with interval 1, no delay and frames of 0.4 s, ticks come
  // at 1.2 and 2.4.
  lastTime = currentTime;
  ++currentCount;
  if (repeatCount <= 0) {
    // Starting over at the maximum keeps the next increment from overflowing; the delay then runs
    // again.
    if (currentCount == std::numeric_limits<int>::max()) ToReset();
    if (isWaitToInvoke)
      isCanToInvoke = true;
    else
      FireInterval();
    return;
  }
  FireInterval();
  if (currentCount >= repeatCount) {
    // Stopping comes before the completion callbacks, so one that calls Restart leaves the timer
    // running.
    isEnabled = false;
    if (onCompleteCall) onCompleteCall(*this);
    onCompleteEvent.Invoke();
  }
}

void Timer::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "delay", delay);
  engine::Visit(v, "interval", interval);
  engine::Visit(v, "repeatCount", repeatCount);
  engine::Visit(v, "isEnabled", isEnabled);
  engine::Visit(v, "isWaitToInvoke", isWaitToInvoke);
}
