#include "frame/Pool.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "frame/IPoolInit.h"

namespace {

bool Dead(const engine::Ref<engine::GameObject>& ref) {
  return !ref || ref->isDestroyed();
}

}  // namespace

std::string Pool::Key() const {
  return templateObj ? templateObj->name() : std::string("<no template>");
}

void Pool::Initialize(engine::Transform* holder) {
  queue.clear();
  parent = holder;
  for (int i = 0; i < size; ++i) queue.emplace_back(Copy());
}

engine::GameObject* Pool::PreparedObject() {
  engine::GameObject* go = AvailableObject();
  go->SetActive(true);
  return go;
}

engine::GameObject* Pool::PreparedObject(const glm::vec3& position) {
  engine::GameObject* go = PreparedObject();
  go->transform().SetPosition(position);
  return go;
}

engine::GameObject* Pool::PreparedObject(const glm::vec3& position, const glm::quat& rotation) {
  engine::GameObject* go = PreparedObject(position);
  go->transform().SetRotation(rotation);
  return go;
}

engine::GameObject* Pool::PreparedObject(const glm::vec3& position, const glm::quat& rotation,
                                         const glm::vec3& localScale) {
  engine::GameObject* go = PreparedObject(position, rotation);
  go->transform().SetLocalScale(localScale);
  return go;
}

engine::GameObject* Pool::Copy() {
  if (!templateObj)
    throw engine::SetupError("Pool \"" + Key() + "\": the template object is missing");
  if (!parent)
    throw engine::SetupError("Pool \"" + Key() +
                             "\": no holder to copy into (not built, or its holder was destroyed)");
  engine::Scene* scene = parent->gameObject().scene();
  engine::GameObject* go = scene->Instantiate(*templateObj, parent.get());
  go->SetActive(false);
  return go;
}

bool Pool::IsHeld(const engine::Ref<engine::GameObject>& ref) {
  if (!ref || ref->activeSelf()) return false;
  const auto* init = ref->GetComponent<IPoolInit>();
  return init && init->IsHeldOutOfPool();
}

engine::GameObject* Pool::AvailableObject() {
  // A user may destroy a pooled object (say, with the level it was moved under); it cannot come
  // back, so it leaves the queue instead of being handed out.
  DropDeadHeads();
  if (!repeat) {
    if (queue.empty()) return Copy();
    engine::GameObject* go = queue.front().get();
    queue.pop_front();
    return go;
  }
  engine::GameObject* go = nullptr;
  // A head that is hidden but still in use (a band copy parked in the buffer) goes to the back,
  // so it neither is handed out nor makes the pool grow while free objects wait behind it.
  for (size_t n = queue.size(); n > 0 && IsHeld(queue.front()); --n) {
    queue.push_back(queue.front());
    queue.pop_front();
    DropDeadHeads();
  }
  // Only the head is looked at: a free object behind a busy head is not searched for.
  if (queue.empty() || queue.front()->activeSelf() || IsHeld(queue.front())) {
    go = Copy();
  } else {
    go = queue.front().get();
    queue.pop_front();
    if (auto* init = go->GetComponent<IPoolInit>()) init->InitToPool();
  }
  queue.emplace_back(go);
  return go;
}

void Pool::DesAll() {
  for (auto& ref : queue)
    if (!Dead(ref)) ref->SetActive(false);
}

void Pool::DropDeadHeads() {
  while (!queue.empty() && Dead(queue.front())) {
    engine::Log::Warning("Pool \"" + Key() +
                         "\": a pooled object was destroyed by its user; dropped from the pool");
    queue.pop_front();
  }
}

void Pool::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "size", size);
  engine::Visit(v, "poolType", poolType);
  engine::Visit(v, "templateObj", templateObj);
  engine::Visit(v, "repeat", repeat);
}
