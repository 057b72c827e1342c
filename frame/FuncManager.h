#pragma once
// The registry of managers by type. Every BaseFuncManager on the managers' root object or below
// it (inactive ones included) is registered under its full type name when the root wakes.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SetupError.h"
#include "engine/core/TypeName.h"
#include "frame/BaseFuncManager.h"
#include "frame/SingletonManager.h"

class FuncManager : public SingletonManager<FuncManager> {
 public:
  std::vector<BaseFuncManager*> managers;
  std::unordered_map<std::string, BaseFuncManager*> managerDict;

  // Registries must stand before any other object's wake handler uses them.
  int ExecutionOrder() const override { return -1000; }

  // The manager registered for exactly T; an unregistered type is a SetupError.
  template <class T>
  static T& GetManager() {
    FuncManager* self = Instance();
    const std::string& key = engine::TypeNameOf<T>();
    if (!self) throw engine::SetupError("no FuncManager in the scene (looking up " + key + ")");
    auto it = self->managerDict.find(key);
    if (it == self->managerDict.end()) throw engine::SetupError("no manager registered for " + key);
    return static_cast<T&>(*it->second);
  }
  // The manager registered for exactly T, or null when there is none (or no FuncManager): for
  // callers that work on in a scene without it (tools, tests, bare scenes).
  template <class T>
  static T* FindManager() {
    FuncManager* self = Instance();
    if (!self) return nullptr;
    auto it = self->managerDict.find(engine::TypeNameOf<T>());
    return it == self->managerDict.end() ? nullptr : static_cast<T*>(it->second);
  }
  // The first registered manager that implements I (an interface declared on a lower floor and
  // implemented above), or null: how a floor reaches a manager it cannot name.
  template <class I>
  static I* FindManagerOf() {
    FuncManager* self = Instance();
    if (!self) return nullptr;
    for (BaseFuncManager* m : self->managers)
      if (I* found = dynamic_cast<I*>(m)) return found;
    return nullptr;
  }

  void GetManagers();
  void SaveToDict();

 protected:
  void Awake() override;
};
