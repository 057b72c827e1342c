#pragma once
// A handle to a running tween: two numbers, cheap to copy and safe to keep after the tween has
// ended (every call on a dead handle does nothing and every query answers false or 0).
// Setters return the handle, so they chain: DOMove(t, p, 1).SetEase(Ease::OutBack).SetDelay(2).
// A tween nested in a sequence plays on the sequence's clock: Pause, Play, Restart, Goto and
// Complete are the sequence's business and are refused with a warning; Kill takes it out.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenManager;
struct TweenRecord;

class Tween {
 public:
  Tween() = default;

  // True once the handle has been given a tween, even one that has ended since.
  bool valid() const { return id_ != 0; }
  std::uint64_t id() const { return id_; }
  bool operator==(const Tween& other) const { return id_ == other.id_; }

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction curve);
  // Waits this long before starting (and reading its start value). Only before the start.
  Tween& SetDelay(float seconds);
  // loops -1 repeats forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time, so a time scale of 0 does not stop it.
  Tween& SetUpdate(bool isIndependentUpdate);
  // For Tweens::Kill(target) and Tweens::IsTweening(target). Once the target is destroyed the
  // tween is killed at its next step without any callback (they might reach the dead object).
  Tween& SetTarget(Object* target);
  // false keeps a finished tween alive, to be restarted; it must then be killed by hand.
  Tween& SetAutoKill(bool autoKill);
  // The end value is an offset from the start value read when the tween starts.
  Tween& SetRelative(bool relative = true);
  Tween& SetId(std::string id);
  Tween& SetId(int id);

  // Each replaces the previous callback of its kind.
  Tween& OnStart(std::function<void()> fn);         // once, when the delay is over
  Tween& OnUpdate(std::function<void()> fn);        // every step, after the value is written
  Tween& OnStepComplete(std::function<void()> fn);  // at the end of every pass
  Tween& OnComplete(std::function<void()> fn);      // at the end of the last pass
  Tween& OnKill(std::function<void()> fn);          // when the tween dies, however it dies

  bool IsActive() const;
  // Active, not paused and not complete (a nested tween: its sequence is playing).
  bool IsPlaying() const;
  // Only a tween kept alive by SetAutoKill(false) can be found complete.
  bool IsComplete() const;
  // Seconds played after the delay: all passes, or within the current one.
  float Elapsed(bool includeLoops = true) const;
  // Seconds of all passes (infinite for endless loops) or of one.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int CompletedLoops() const;

  // With complete, the end value is applied and OnComplete runs first (an endless tween has no
  // end and is only killed).
  void Kill(bool complete = false);
  // Jumps to the end: the end value, OnUpdate, OnStepComplete, OnComplete, and the kill unless
  // auto-kill is off. An endless tween ignores it.
  void Complete();
  void Pause();
  void Play();
  // Back to the start value and playing; includeDelay false skips the delay.
  void Restart(bool includeDelay = true);
  // Jumps to `seconds` after the delay. Forward it runs the callbacks passed on the way, like a
  // step; backward it only writes the value. Pauses unless andPlay.
  void Goto(float seconds, bool andPlay = false);

 protected:
  Tween(std::uint64_t id, std::uint32_t slot) : id_(id), slot_(slot) {}
  // The live record and its manager, or null.
  TweenRecord* Live(TweenManager** manager = nullptr, std::size_t* index = nullptr) const;

  std::uint64_t id_ = 0;
  std::uint32_t slot_ = 0;

 private:
  friend class TweenManager;
};

}  // namespace engine
