#pragma once
// Base of the scene singletons: the component registers itself when it wakes and is forgotten
// when disabled or destroyed. The accessor never creates one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

template <class T>
class SingletonManager : public engine::Component {
 public:
  static T* Instance() { return instance; }
  static bool IsInitialized() { return instance != nullptr; }

 protected:
  // Subclasses that override this call the base first.
  void Awake() override {
    if (instance && instance != this) {
      // Keep the one that came first; a second copy would silently steal its callers.
      engine::Log::Error("second " + engine::TypeNameOf<T>() + " on " + gameObject().Path() +
                         " ignored; keeping the one on " + instance->gameObject().Path());
      return;
    }
    instance = static_cast<T*>(this);
  }
  void OnDestroy() override { Forget(); }
  // Wake runs once in an object's life, so a disabled singleton stays unregistered.
  void OnDisable() final { Forget(); }

 private:
  void Forget() {
    if (instance == this) instance = nullptr;
  }
  inline static T* instance = nullptr;
};
