#pragma once
// What a registration returns. Dropping it keeps the handler registered; the handler ends
// through UnRegister(), through the object it is tied to, or with the list itself.
#include <memory>

#include "engine/arch/ListenerSlot.h"

namespace engine {

class Component;
class GameObject;

class Unregister {
 public:
  Unregister() = default;
  explicit Unregister(std::weak_ptr<ListenerSlot> slot) : slot_(std::move(slot)) {}

  void UnRegister();
  // Returns a copy so that `auto h = bus.Register<E>(...).UnRegisterWhenGameObjectDestroyed(go)`
  // never holds a reference to a temporary.
  Unregister UnRegisterWhenGameObjectDestroyed(GameObject* object);
  // Ties the handler to the component's object, as the object's destruction is what ends it.
  Unregister UnRegisterWhenGameObjectDestroyed(Component* component);

  // Still called on the next send or change.
  bool registered() const;

 private:
  std::weak_ptr<ListenerSlot> slot_;
};

}  // namespace engine
