/*
 * Passes a handle's requests on to its slot through a weak pointer, so they have no effect once
 * the slot has been freed.
 */
#include "engine/arch/Unregister.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetupError.h"

namespace engine {

void Unregister::UnRegister() {
  if (auto slot = slot_.lock()) slot->Remove();
}

Unregister Unregister::UnRegisterWhenGameObjectDestroyed(GameObject* object) {
  if (auto slot = slot_.lock()) {
    slot->BindTo(object);
  } else if (!object) {
    // BindTo rejects a null object itself; this gives the same error when no slot is left to ask.
    throw SetupError("UnRegisterWhenGameObjectDestroyed: no object given");
  }
  return *this;
}

Unregister Unregister::UnRegisterWhenGameObjectDestroyed(Component* component) {
  if (!component) throw SetupError("UnRegisterWhenGameObjectDestroyed: no component given");
  return UnRegisterWhenGameObjectDestroyed(&component->gameObject());
}

bool Unregister::registered() const {
  auto slot = slot_.lock();
  return slot && slot->Live();
}

}  // namespace engine
