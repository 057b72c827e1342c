#pragma once
// A behaviour attached to a GameObject. The scene calls its lifecycle in the engine's order:
// Awake once when the object is first active in the hierarchy, OnEnable, Start before the first
// frame callback, then FixedUpdate / Update / LateUpdate while active and enabled, OnDisable,
// and OnDestroy at the frame's end after a Destroy.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }

  // Components with a lower order wake, start and update before others (default 0).
  virtual int ExecutionOrder() const { return 0; }
  // The serialized fields; see Reflect.h.
  virtual void Reflect(FieldVisitor&) {}

  // The full type name (namespaces included).
  std::string TypeName() const;
  // "/Root/Child (TypeName)": how logs name a component.
  std::string DebugName() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines: resumed once a frame; stopped when this object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Scene;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  int updateBucket_ = 0;
  int updateSlot_ = -1;
};

}  // namespace engine

// The member templates above need GameObject; they are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
