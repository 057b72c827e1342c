#pragma once
// Routines: C++20 coroutines the engine resumes once a frame.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds{0.5f};
//     co_await engine::NextFrame{};
//     co_await engine::WaitUntil{[&] { return ready; }};
//     co_await engine::EndOfFrame{};
//   }
//   component->StartCoroutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;          // time at which the wait ends (scaled or real)
  std::uint64_t frame = 0;     // frame in which the wait was entered
  std::function<bool()> pred;  // for Until
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Identifies a running routine; 0 is none.
using RoutineHandle = std::uint64_t;

namespace detail {
// Filled in by the scheduler: the current scaled time, real time and frame number.
double SchedulerScaledTime();
double SchedulerRealTime();
std::uint64_t SchedulerFrame();
}  // namespace detail

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::NextFrame, 0.0, detail::SchedulerFrame(), {}};
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::EndOfFrame, 0.0, detail::SchedulerFrame(), {}};
  }
  void await_resume() const noexcept {}
};

// Waits on scaled time, so a time scale of 0 holds it.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::ScaledSeconds, detail::SchedulerScaledTime() + seconds,
                        detail::SchedulerFrame(), {}};
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::RealSeconds, detail::SchedulerRealTime() + seconds,
                        detail::SchedulerFrame(), {}};
  }
  void await_resume() const noexcept {}
};

// Checked once a frame, after the frame callbacks.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::Until, 0.0, detail::SchedulerFrame(), pred};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
