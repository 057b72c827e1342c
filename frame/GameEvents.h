#pragma once
// The game's typed events, on the engine's global event bus. A component listens for as long as
// its object lives; the listener is skipped once the component itself is gone.
#include <functional>

#include "engine/arch/TypeEventSystem.h"
#include "engine/arch/Unregister.h"
#include "engine/core/Object.h"

namespace GameEvents {

template <class E>
void Send(const E& event) {
  engine::TypeEventSystem::Global().Send<E>(event);
}

// GameEvents::Listen<GameStateChangeEvent>(this, [](SettingPanel& panel, const
// GameStateChangeEvent& e) {...});
template <class E, class C, class Fn>
engine::Unregister Listen(C* owner, Fn handler) {
  engine::Ref<C> self(owner);
  return engine::TypeEventSystem::Global()
      .Register<E>([self, handler = std::move(handler)](const E& event) {
        if (C* component = self.get()) handler(*component, event);
      })
      .UnRegisterWhenGameObjectDestroyed(owner);
}

}  // namespace GameEvents
