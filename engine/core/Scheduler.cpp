/*
 * Resumes coroutines and fires timed callbacks against one clock. Start runs a new routine at
 * once; in later frames ResumePass asks Due which entries are ready and hands those to Step.
 * Stopping goes through Finish, which destroys a suspended routine immediately but only flags one
 * that is being resumed, leaving its destruction to Step. Outside Clear, entries are emptied in
 * place and erased at the end of a pass, so indices hold while callbacks add or stop others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
double SchedulerScaledTime() { return Time::State().time; }
double SchedulerRealTime() { return Time::State().unscaledTime; }
std::uint64_t SchedulerFrame() { return Time::State().frameCount; }
}  // namespace detail

void DelayedCall::Cancel() {
  // Id 0 stands for no call, and without a current runtime there is nothing to cancel.
  if (id_ && Runtime::TryCurrent()) Runtime::Current().scheduler().Cancel(id_);
}

bool DelayedCall::pending() const {
  return id_ && Runtime::TryCurrent() && Runtime::Current().scheduler().IsPending(id_);
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  // Coroutine handles do not own their frames, so each must be destroyed explicitly.
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  delayed_.clear();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
  // Release passes ownership of the coroutine frame to the entry made below.
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  RoutineHandle id = nextId_++;
  routines_.push_back(Entry{id, h, owner, owner ? owner->life() : nullptr});
  Step(routines_.size() - 1);
  // A routine that ended or failed in its first step yields 0.
  return IsRunning(id) ? id : 0;
}

void Scheduler::Finish(Entry& e) {
  if (!e.handle) return;
  // A coroutine that is still executing must not be destroyed, so it is flagged and Step destroys
  // it once resume returns.
  if (std::find(running_.begin(), running_.end(), e.id) != running_.end()) {
    e.cancelled = true;
    return;
  }
  e.handle.destroy();
  e.handle = {};
}

void Scheduler::Step(size_t index) {
  // The handle is copied because resuming may start other routines and reallocate routines_.
  Routine::Handle h = routines_[index].handle;
  running_.push_back(routines_[index].id);
  h.promise().wait = {};
  h.resume();
  running_.pop_back();
  // The entry may have moved if the routine started others; indices stay valid until the purge.
  Entry& e = routines_[index];
  if (auto err = h.promise().error) {
    std::string who = "routine";
    // The owner pointer is used only while its life token still names an object; the routine may
    // outlive its owner.
    if (e.ownerLife && e.ownerLife->object) who = e.owner->DebugName();
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      Log::Error(who + ": " + ex.what());
    } catch (...) {
      Log::Error(who + ": unknown exception");
    }
    e.cancelled = true;
  }
  if (e.cancelled || h.done()) {
    h.destroy();
    e.handle = {};
  }
}

bool Scheduler::Due(Entry& e, bool endOfFrame) {
  const RoutineWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None:
      return !endOfFrame;
    case WaitKind::NextFrame:
      // A wait recorded in frame 10 is due from frame 11 on.
      return !endOfFrame && time_.frameCount > w.frame;
    case WaitKind::EndOfFrame:
      return endOfFrame;
    case WaitKind::ScaledSeconds:
      // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
      // ends a wait until 1.0.
      return !endOfFrame && time_.time >= w.until - 1e-9;
    case WaitKind::RealSeconds:
      return !endOfFrame && time_.unscaledTime >= w.until - 1e-9;
    case WaitKind::Until:
      if (endOfFrame || time_.frameCount <= w.frame || !w.pred) return false;
      try {
        return w.pred();
      } catch (...) {
        // A failing condition ends its routine, as a failing step would.
        Log::Error((e.ownerLife && e.ownerLife->object ? e.owner->DebugName() : std::string("routine")) +
                   ": its wait condition failed");
        Finish(e);
        return false;
      }
  }
  return false;
}

void Scheduler::ResumePass(bool endOfFrame) {
  // Routines started during this pass are not resumed again in it.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = routines_[i];
    if (!e.handle) continue;
    if (e.ownerLife && !e.ownerLife->object) {
      Finish(e);
      continue;
    }
    // The handle is tested again because Due ends a routine whose condition throws.
    if (Due(e, endOfFrame) && e.handle) Step(i);
  }
  std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
}

void Scheduler::ResumeRoutines() { ResumePass(false); }
void Scheduler::ResumeEndOfFrame() { ResumePass(true); }

void Scheduler::Stop(RoutineHandle handle) {
  for (auto& e : routines_)
    if (e.id == handle) Finish(e);
}

void Scheduler::StopAllOf(const Component* owner) {
  for (auto& e : routines_)
    if (e.owner == owner && e.handle) Finish(e);
}

void Scheduler::StopAllOn(const GameObject* object) {
  // Life is checked before the owner is followed to its object. Routines without an owner are not
  // affected.
  for (auto& e : routines_)
    if (e.handle && e.owner && e.ownerLife && e.ownerLife->object && &e.owner->gameObject() == object)
      Finish(e);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  // An emptied entry awaiting its purge does not count as running.
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const Entry& e) { return e.id == handle && e.handle; });
}

size_t Scheduler::runningCount() const {
  return std::count_if(routines_.begin(), routines_.end(), [](const Entry& e) { return e.handle; });
}

DelayedCall Scheduler::Invoke(float seconds, std::function<void()> fn, TimeKind kind, Object* owner) {
  double now = kind == TimeKind::Scaled ? time_.time : time_.unscaledTime;
  // The due time is fixed now on the chosen clock: at 12.0, a delay of 1.5 gives 13.5. hasOwner
  // tells a call without an owner from one whose owner is gone.
  Delayed d{nextId_++, now + seconds, kind, std::move(fn), owner ? owner->life() : nullptr,
            owner != nullptr};
  delayed_.push_back(std::move(d));
  return DelayedCall(delayed_.back().id);
}

void Scheduler::Cancel(std::uint64_t id) {
  // Only the function is dropped; erasing the entry would upset a RunDelayedCalls loop in
  // progress.
  for (auto& d : delayed_)
    if (d.id == id) d.fn = nullptr;
}

bool Scheduler::IsPending(std::uint64_t id) const {
  return std::any_of(delayed_.begin(), delayed_.end(),
                     [&](const Delayed& d) { return d.id == id && d.fn; });
}

void Scheduler::RunDelayedCalls() {
  // Calls added while running wait for a later frame; a call may cancel others.
  size_t n = delayed_.size();
  // The second bound covers a callback that clears the list.
  for (size_t i = 0; i < n && i < delayed_.size(); ++i) {
    Delayed& d = delayed_[i];
    if (!d.fn) continue;
    double now = d.kind == TimeKind::Scaled ? time_.time : time_.unscaledTime;
    if (now < d.due - 1e-9) continue;
    // Moved out before the call, since the callback may add calls and reallocate delayed_, which
    // would invalidate d.
    auto fn = std::move(d.fn);
    d.fn = nullptr;
    if (d.hasOwner && (!d.ownerLife || !d.ownerLife->object)) continue;
    try {
      fn();
    } catch (const std::exception& ex) {
      Log::Error(std::string("delayed call: ") + ex.what());
    } catch (...) {
      Log::Error("delayed call: unknown exception");
    }
  }
  std::erase_if(delayed_, [](const Delayed& d) { return !d.fn; });
}

}  // namespace engine
