#pragma once
// Routines and delayed calls of one runtime.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

enum class TimeKind { Scaled, Unscaled };

class DelayedCall {
 public:
  DelayedCall() = default;
  explicit DelayedCall(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool valid() const { return id_ != 0; }
  // Drops the call if it has not run yet.
  void Cancel();
  bool pending() const;

 private:
  std::uint64_t id_ = 0;
};

class Scheduler {
 public:
  explicit Scheduler(TimeState& time) : time_(time) {}
  ~Scheduler();

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  void StopAllOn(const GameObject* object);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  // Calls fn once `seconds` of scaled or unscaled time have passed. With an owner, the call is
  // dropped if the owner has been destroyed by then.
  DelayedCall Invoke(float seconds, std::function<void()> fn, TimeKind kind = TimeKind::Scaled,
                     Object* owner = nullptr);
  void Cancel(std::uint64_t id);
  bool IsPending(std::uint64_t id) const;

  // Frame phases, called by the runtime.
  void ResumeRoutines();
  void ResumeEndOfFrame();
  void RunDelayedCalls();
  void Clear();

 private:
  struct Entry {
    RoutineHandle id;
    Routine::Handle handle;
    Component* owner;
    std::shared_ptr<LifeToken> ownerLife;
    bool cancelled = false;
  };
  struct Delayed {
    std::uint64_t id;
    double due;
    TimeKind kind;
    std::function<void()> fn;
    std::shared_ptr<LifeToken> ownerLife;
    bool hasOwner;
  };
  void Step(size_t index);
  bool Due(Entry& e, bool endOfFrame);
  void Finish(Entry& e);
  void ResumePass(bool endOfFrame);

  TimeState& time_;
  std::vector<Entry> routines_;
  std::vector<Delayed> delayed_;
  std::uint64_t nextId_ = 1;
  // The routines being resumed (one may start another); stopping one of them is deferred.
  std::vector<RoutineHandle> running_;
};

}  // namespace engine
