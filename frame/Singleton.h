#pragma once
// Base of the plain singletons: created on first access, under a lock, and kept for the run.
#include <atomic>
#include <mutex>

template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* p = instance_.load(std::memory_order_acquire);
    if (!p) {
      std::lock_guard<std::mutex> lock(syncRoot_);
      p = instance_.load(std::memory_order_relaxed);
      if (!p) {
        p = new T();
        instance_.store(p, std::memory_order_release);
      }
    }
    return *p;
  }

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  virtual void OnCreate() {}
  virtual void OnRelease() {}

 private:
  inline static std::atomic<T*> instance_{nullptr};
  inline static std::mutex syncRoot_;
};
