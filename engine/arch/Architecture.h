#pragma once
// One architecture per type T (CRTP: class CoinCon : public engine::Architecture<CoinCon>).
// It is built on first access: T's set-up (Init) registers the models, then each model is
// initialised. Reset() drops it, so the next access builds fresh models (the game does this
// when the owner of a model goes away; tests do it to start clean).
//
//   class CoinCon : public engine::Architecture<CoinCon> {
//     void Init() override { RegisterModel<ICoinModel>(std::make_shared<CoinModel>()); }
//   };
//   auto coins = CoinCon::Interface().GetModel<ICoinModel>();
#include <functional>
#include <memory>
#include <string>

#include "engine/arch/IArchitecture.h"
#include "engine/arch/TypeEventSystem.h"
#include "engine/arch/Unregister.h"
#include "engine/core/TypeName.h"

namespace engine {

template <class T>
class Architecture : public IArchitecture {
 public:
  static T& Interface() {
    if (instance_) return *instance_;
    instance_.reset(new T());
    T& arch = *instance_;
    try {
      // Through the base: T may keep its set-up private.
      static_cast<Architecture&>(arch).Init();
      arch.InitModels();
    } catch (...) {
      // A half-built architecture would hand out uninitialised models; the next access retries.
      instance_.reset();
      throw;
    }
    return arch;
  }
  // Builds the architecture now instead of at its first use.
  static void InitArchitecture() { Interface(); }
  static bool exists() { return instance_ != nullptr; }
  // Whoever still holds a model keeps that old instance; the architecture forgets it.
  static void Reset() { instance_.reset(); }

  std::string Name() const override { return TypeNameOf<T>(); }

  // Shortcuts to the global event bus, which all architectures share.
  template <class E>
  static Unregister RegisterEvent(std::function<void(const E&)> handler) {
    return TypeEventSystem::Global().Register<E>(std::move(handler));
  }
  template <class E>
  static void SendEvent(const E& e) {
    TypeEventSystem::Global().Send<E>(e);
  }
  template <class E>
  static void SendEvent() {
    TypeEventSystem::Global().Send<E>();
  }

 protected:
  Architecture() = default;
  // The set-up: registers the models.
  virtual void Init() = 0;

 private:
  inline static std::unique_ptr<T> instance_;
};

}  // namespace engine
