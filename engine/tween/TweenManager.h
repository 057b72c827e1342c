#pragma once
// Runs every tween of a runtime, in its Update phase, on scaled time or (SetUpdate(true))
// unscaled time. Tweens step in the order they were made.
//
// Timing rules:
// - A tween made before the tween phase of a frame takes its first step in that frame; one made
//   by a callback during the phase starts at the next frame.
// - A tween of length 0 (and no delay) applies its end value and completes at its first step:
//   not while it is being made, so its setters (delay, callbacks) still count.
// - Callbacks may make, kill or restart any tween, their own included: records are only removed
//   after the phase, and a tween whose callback took it elsewhere stops its own step there.
// - An exception thrown from a callback or a setter is logged and kills only that tween (a
//   callback placed in a sequence: only the callback).
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenManager final : public RuntimeSystem {
 public:
  TweenManager() = default;
  ~TweenManager() override;

  // The manager installed in the current runtime (a SetupError when there is none).
  static TweenManager& Instance();
  // The manager if there is a runtime and it has one.
  static TweenManager* Find();

  void Update() override;

  // A tween of `duration` seconds that animates through `driver` (none: a timer).
  Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
  Sequence CreateSequence();

  // Each returns how many tweens it killed. Tweens nested in a sequence count: killing one takes
  // it out of its sequence, which goes on without it. With complete, the end value and
  // OnComplete come first.
  int Kill(const Object* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int KillById(int id, bool complete = false);
  int KillAll(bool complete = false);
  // Completes the target's tweens (those kept by SetAutoKill(false) stay alive).
  int Complete(const Object* target);

  // Any live tween on the target, nested ones included; with onlyPlaying, not paused or done.
  bool IsTweening(const Object* target, bool onlyPlaying = false) const;
  // Live top-level tweens and sequences (a sequence counts once), paused ones included.
  int ActiveCount() const;
  int PlayingCount() const;

 private:
  friend class Tween;
  friend class Sequence;

  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  struct Slot {
    std::uint64_t id = 0;
    std::size_t index = 0;
  };

  std::size_t NewRecord();
  std::size_t IndexOf(std::uint64_t id, std::uint32_t slot) const;
  std::size_t LiveIndex(std::uint64_t id, std::uint32_t slot) const;
  bool Alive(std::size_t i, std::uint32_t serial) const;
  bool TargetGone(const TweenRecord& r) const;
  bool PlayingAt(std::size_t i) const;
  double SpanOf(const TweenRecord& r) const;

  // The heart of it: moves tween i to `position` (seconds, delay included). Forward it runs the
  // passes and callbacks on the way; backward it only writes the value. False when the tween died
  // or a callback moved it elsewhere.
  bool MoveTo(std::size_t i, double position);
  bool StepZeroLength(std::size_t i, std::uint32_t serial);
  bool ApplyAt(std::size_t i, double local, std::uint32_t serial);
  bool ApplyPass(std::size_t i, long long pass, double u, bool fire, std::uint32_t serial);
  void BeginPass(std::size_t i);
  bool Finish(std::size_t i, std::uint32_t serial);
  void AdvanceChildren(std::size_t i, double time, bool fire, std::uint32_t serial);
  template <class Fn>
  bool Guarded(std::size_t i, const char* what, Fn&& fn);
  bool Fire(std::size_t i, std::uint32_t serial, TweenRecord::Callback TweenRecord::Extras::*which,
            const char* what);
  void Fail(std::size_t i, const char* what, std::string_view message);
  float EaseAt(const TweenRecord& r, double u) const;

  void KillAt(std::size_t i, bool notify);
  void CompleteAt(std::size_t i);
  void KillOrComplete(std::size_t i, bool complete);
  void RestartAt(std::size_t i, bool includeDelay);
  void GotoAt(std::size_t i, double seconds, bool andPlay);
  void SetTargetAt(std::size_t i, Object* target);
  void SetLoopsAt(std::size_t i, int loops, LoopType type);
  void SetDelayAt(std::size_t i, double delay);

  enum class Place { Append, Join, Insert, Prepend };
  bool CanBuild(std::size_t seq, const char* what) const;
  void AddChild(std::size_t seq, const Tween& child, Place place, double at);
  void AddCallback(std::size_t seq, std::function<void()> fn, Place place, double at);
  void AddInterval(std::size_t seq, double seconds, bool prepend);
  void Shift(std::size_t seq, double by);
  void Relayout(std::size_t seq);
  std::size_t ParentOf(const TweenRecord& r) const;
  bool Nested(std::size_t i, const char* what) const;
  std::string NameOf(const TweenRecord& r) const;
  void Compact();

  std::vector<TweenRecord> records_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t dead_ = 0;
  int updating_ = 0;
};

}  // namespace engine
