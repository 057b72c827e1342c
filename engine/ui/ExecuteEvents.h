#pragma once
// Delivering pointer events to the components that handle them. A handler is a component that
// implements the handler interface and is enabled on an active object; the search for one
// starts at the object hit and goes up through its parents.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class Handler>
  static bool CanHandle(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const auto& c : go.components())
      if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
        return true;
    return false;
  }

  // The object that would handle the event: `go` or the nearest parent with a handler.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
      if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
  }

  // Calls fn(handler) on every handler of the object; an exception is logged with the
  // component's path and the others still run. Returns whether there was any.
  template <class Handler, class Fn>
  static bool Execute(GameObject* go, const char* what, Fn fn) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->components())
      if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
        handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
      Component* c = ref.get();
      if (!c || c->isDestroyed() || !c->isActiveAndEnabled()) continue;
      Scene::SafeCall(*c, what, [&] { fn(*dynamic_cast<Handler*>(c)); });
    }
    return !handlers.empty();
  }

  // Delivers to the nearest handler from `go` up; returns the object that handled it.
  template <class Handler, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* go, const char* what, Fn fn) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute<Handler>(target, what, fn);
    return target;
  }
};

}  // namespace engine
