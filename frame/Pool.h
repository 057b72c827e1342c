#pragma once
// Copies of one template object, reused in the order they were handed out. Users give an object
// back by deactivating it; the pool never hears about it and only looks at the head of its queue.
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "frame/PoolType.h"

class Pool {
 public:
  // Copies made when the pool is built.
  int size = 1;
  PoolType poolType = Obj;
  // Its object name is the pool's key.
  engine::Ref<engine::GameObject> templateObj;
  // Every object the pool owns, oldest hand-out first.
  std::deque<engine::Ref<engine::GameObject>> queue;
  // The holder below which copies are made.
  engine::Ref<engine::Transform> parent;
  // False: an object leaves the pool when it is handed out.
  bool repeat = true;

  engine::GameObject* TemplateObj() const { return templateObj.get(); }
  // The template's name, or "<no template>" for error messages.
  std::string Key() const;
  int runTimeSize() const { return static_cast<int>(queue.size()); }

  // Empties the queue, takes `holder` as the parent and makes `size` copies.
  void Initialize(engine::Transform* holder);

  // The next object, activated, then placed in world space (position, rotation) and scaled locally.
  engine::GameObject* PreparedObject();
  engine::GameObject* PreparedObject(const glm::vec3& position);
  engine::GameObject* PreparedObject(const glm::vec3& position, const glm::quat& rotation);
  engine::GameObject* PreparedObject(const glm::vec3& position, const glm::quat& rotation,
                                     const glm::vec3& localScale);

  // A new inactive copy of the template below `parent` (not enqueued).
  engine::GameObject* Copy();
  // The head when it is free, otherwise a new copy; see the .cpp for the two modes.
  engine::GameObject* AvailableObject();
  // Deactivates every object the pool owns; they stay in the queue.
  void DesAll();

  void Reflect(engine::FieldVisitor& v);

 private:
  void DropDeadHeads();
  static bool IsHeld(const engine::Ref<engine::GameObject>& ref);
};
