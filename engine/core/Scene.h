#pragma once
// A scene owns its objects and runs their lifecycle. A scene made without a runtime is a
// template container: its objects never wake; they are only cloned into running scenes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Runtime;

class Scene {
 public:
  Scene(Runtime* runtime, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Runtime* runtime() const { return runtime_; }
  // True once the scene has been started by its runtime: lifecycle callbacks then run.
  bool running() const { return running_; }
  // Wakes and enables every active object (parents before children, then by execution order).
  void StartRunning();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Clones `original` (from any scene or template container) below `parent`. The clone's active
  // objects wake and enable before this returns; they start at the next frame.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  // Destroyed at the end of the frame; reads as destroyed at once.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  // Sets the active flags of several new roots, then wakes everything that became active in one
  // pass, so execution order holds across them.
  void ActivateTogether(const std::vector<std::pair<GameObject*, bool>>& roots);

  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  // The first root named `name`, or a path "Root/Child/Grandchild".
  GameObject* Find(std::string_view path) const;

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* r : roots_) {
      auto part = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* r : roots_)
      if (T* c = r->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }

  // Frame phases, called by the runtime.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();

  // Runs a callback of a component, logging any exception with the component's path.
  static void SafeCall(Component& c, const char* what, const std::function<void()>& fn);

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  struct Bucket {
    std::vector<Component*> items;
    size_t live = 0;
  };

  void OnComponentAdded(Component& c);
  void OnSetActive(GameObject& go, bool wasActiveInHierarchy);
  void OnComponentEnabledChanged(Component& c);
  void Reparent(GameObject& go, Transform* parent, bool worldPositionStays);
  int RootIndexOf(const GameObject& go) const;
  void SetRootIndex(GameObject& go, int index);

  void ActivateSubtree(GameObject& root);
  void ActivateComponents(std::vector<Component*> list);
  void DeactivateSubtree(GameObject& root);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void DestroyComponentNow(Component& c);
  void FreeSubtree(GameObject& go);
  template <class Fn>
  void ForEachBehaviour(Fn fn);
  void CompactBuckets();
  static void MarkSubtreeDestroyed(GameObject& go);

  GameObject* CloneTree(const GameObject& src, Transform* parent, std::map<const Object*, Object*>& map,
                        std::vector<std::pair<const Component*, Component*>>& pairs);

  Runtime* runtime_;
  std::string name_;
  bool running_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::map<int, Bucket> buckets_;
  int iterating_ = 0;
  bool bucketsDirty_ = false;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  int silent_ = 0;  // > 0 while a clone is being assembled: no lifecycle yet
};

// Conveniences in the style game code expects.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
