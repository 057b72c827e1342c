/*
 * Collects the managers at or below its object, inactive ones included, and files each under its
 * type name for the lookup templates.
 */
#include "frame/FuncManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FuncManager::Awake() {
  SingletonManager<FuncManager>::Awake();
  engine::Time::SetTargetFrameRate(60);
  GetManagers();
  SaveToDict();
}

void FuncManager::GetManagers() { managers = gameObject().GetComponentsInChildren<BaseFuncManager>(true); }

void FuncManager::SaveToDict() {
  for (BaseFuncManager* m : managers) {
    std::string key = m->TypeName();
    // Without this check emplace would silently keep the first manager and drop the second.
    if (managerDict.count(key))
      throw engine::SetupError("manager " + key + " registered twice (second on " +
                               m->gameObject().Path() + ")");
    managerDict.emplace(std::move(key), m);
    // A FuncManager that is not the current instance still fills its own map but notifies no
    // manager.
    if (Instance() == this) m->OnRegistered();
  }
}
