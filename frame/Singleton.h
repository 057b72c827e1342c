#pragma once
// Base of the plain singletons: created on first access, under a lock, and owned by the engine
// runtime that is current then. The runtime releases its singletons newest first when it ends,
// before its systems, so the next runtime (the next test) starts from fresh ones and no instance
// outlives the engine systems it uses; a destructor may still use the singletons made before
// its own.
//
// Instance() without a runtime throws a SetupError: an instance nobody releases would carry
// its state into the next runtime. Tools and tests that reach a singleton make a runtime first.
// One first reached while the runtime ends (from a scene's or another singleton's destructor)
// is made and released in its turn.
//
// OnCreate and OnRelease are declared for subclasses, and nothing calls them: set-up belongs in
// the constructor, clean-up in the destructor.
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Runtime.h"
#include "engine/core/SetupError.h"
#include "engine/core/TypeName.h"

template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* p = instance_.load(std::memory_order_acquire);
    if (!p) {
      std::lock_guard<std::mutex> lock(syncRoot_);
      p = instance_.load(std::memory_order_relaxed);
      if (!p) {
        engine::Runtime* runtime = engine::Runtime::TryCurrent();
        if (!runtime)
          throw engine::SetupError(engine::TypeNameOf<T>() +
                                   "::Instance() was called with no engine runtime to own it");
        p = runtime->Own(std::make_unique<Held>()).object;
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
  // What the runtime owns: the instance, forgotten before it is deleted so that nothing reaches
  // it half destroyed.
  struct Held {
    Held() : object(new T()) {}
    ~Held() {
      instance_.store(nullptr, std::memory_order_release);
      delete object;
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* object;
  };

  inline static std::atomic<T*> instance_{nullptr};
  inline static std::mutex syncRoot_;
};
