#pragma once
// A repeating timer: after `delay`, it ticks every `interval` seconds of scaled time, for ever
// (repeatCount 0 or less) or repeatCount times and then completes and stops. In waiting mode an
// endless timer only marks a tick due and fires it in the frame after IsToInvoke.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class Timer;
using TimerCallback = std::function<void(Timer&)>;

class Timer : public engine::Component {
 public:
  using Action = std::function<void()>;

  float delay = 0.0f;
  float interval = 1.0f;
  int repeatCount = -1;
  float currentTime = 0.0f;
  int currentCount = 0;
  engine::UiEvent<> onIntervalEvent;
  engine::UiEvent<> onCompleteEvent;
  float lastTime = 0.0f;
  TimerCallback onIntervalCall;
  TimerCallback onCompleteCall;
  bool isEnabled = false;
  bool isWaitToInvoke = false;
  bool isCanToInvoke = false;
  bool isToInvoke = false;

  // Each Set starts the count again, so a timer set anew with fewer ticks still completes.
  void Set(bool isAutoStart, float interval, const Action& onIntervalAction);
  void Set(float interval, bool isWaitToInvoke, const Action& onIntervalAction);
  void Set(float interval, int repeatCount, const Action& onIntervalAction,
           const Action& onCompleteAction);

  void IsToInvoke() { isToInvoke = true; }
  void ToStart() { isEnabled = true; }
  void Stop() { isEnabled = false; }
  void ToReset();
  void Restart();

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void FireInterval();
};
