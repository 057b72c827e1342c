/*
 * Runs the life of game objects and their components: creation, waking, per-frame calls, cloning
 * and destruction. Activation passes go through ActivateComponents, which wakes and enables in
 * execution order; EnableComponent then files a component in an update bucket and queues its
 * Start. Frame passes walk those buckets through ForEachBehaviour, while DisableComponent only
 * blanks a slot and leaves compaction for when no pass is running. Destroy marks and queues, and
 * FlushDestroyed does the freeing later. The counter silent_ holds back waking while a clone or a
 * group activation is being put together.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldCopier.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime* runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
  // Tear down root by root so that OnDisable/OnDestroy still see a consistent scene.
  while (!roots_.empty()) DestroyImmediate(roots_.back());
  objects_.clear();
}

// Exceptions stop here, so one failing callback does not end the pass over the other components.
// Callers set their flags before the call, so a callback that throws is not tried again.
void Scene::SafeCall(Component& c, const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(c.DebugName() + " " + what + ": " + e.what());
  } catch (...) {
    Log::Error(c.DebugName() + " " + what + ": unknown exception");
  }
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  // An object lives in the same scene as its parent, so a foreign parent hands the creation over
  // to its own scene.
  if (parent && parent->gameObject().scene() != this)
    return parent->gameObject().scene()->CreateObject(std::move(name), parent);
  auto owned = std::make_unique<GameObject>(this, std::move(name));
  GameObject* go = owned.get();
  // The object's slot in objects_. FreeSubtree relies on it to remove the object without a search.
  go->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent)
    go->transform_.AttachTo(parent, -1);
  else
    roots_.push_back(go);
  go->RefreshActiveInHierarchy();
  return go;
}

// Splits off the first path segment and leaves the rest to the root's transform: "A/B/C" looks for
// a root "A" and asks it for "B/C". If several roots share the name, one without the wanted child
// does not end the search. Returns null when nothing matches.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->name() != head || r->isDestroyed()) continue;
    if (slash == std::string_view::npos) return r;
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

int Scene::RootIndexOf(const GameObject& go) const {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

// Moves a root among its siblings; an object that is not a root is left alone. The index counts
// positions after the removal: in [A, B, C, D], moving A to 2 gives [B, C, A, D], and an index of
// 9 is clamped to 3, the end.
void Scene::SetRootIndex(GameObject& go, int index) {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  if (it == roots_.end()) return;
  roots_.erase(it);
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &go);
}

// ---- lifecycle -------------------------------------------------------------------------------

void Scene::StartRunning() {
  if (running_ || !runtime_) return;
  // Set before the pass, so that objects and components added by an Awake are woken too instead of
  // being ignored as in a stopped scene.
  running_ = true;
  // One pass over the whole scene, so that execution order holds across roots.
  std::vector<Component*> all;
  for (GameObject* r : std::vector<GameObject*>(roots_)) {
    auto part = r->GetComponentsInChildren<Component>(false);
    all.insert(all.end(), part.begin(), part.end());
  }
  ActivateComponents(std::move(all));
}

void Scene::ActivateSubtree(GameObject& root) {
  // While silent_ is raised, the code that raised it does the waking itself afterwards.
  if (!running_ || silent_ > 0) return;
  ActivateComponents(root.GetComponentsInChildren<Component>(false));
}

// Wakes and enables one component completely before the next, so an order of -5 has had both Awake
// and OnEnable before order 0 gets its Awake. The stable sort keeps the gathering order among
// equals. The list holds Refs because a callback may destroy components that come later in it.
void Scene::ActivateComponents(std::vector<Component*> list) {
  std::vector<Ref<Component>> refs(list.begin(), list.end());
  std::stable_sort(refs.begin(), refs.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a->ExecutionOrder() < b->ExecutionOrder();
  });
  for (auto& ref : refs) {
    Component* c = ref.get();
    // Checked at each turn, since earlier callbacks may have destroyed this component or switched
    // off its object.
    if (!c || c->isDestroyed() || !c->gameObject().activeInHierarchy()) continue;
    // Awake does not depend on enabled_; only OnEnable does. The flag goes up first, so a nested
    // activation from inside Awake does not wake the component twice.
    if (!c->awoken_) {
      c->awoken_ = true;
      SafeCall(*c, "Awake", [c] { c->Awake(); });
    }
    // Awake may itself have disabled, enabled or destroyed the component or deactivated its
    // object, so the whole condition is evaluated afterwards.
    if (c->enabled_ && !c->enableCalled_ && !c->isDestroyed() && c->gameObject().activeInHierarchy())
      EnableComponent(*c);
  }
}

// Flips the flags with waking held back, remembers the roots that went from inactive to active,
// and then wakes all their components in one sorted list. Calling SetActive alone would finish one
// root before the next began.
void Scene::ActivateTogether(const std::vector<std::pair<GameObject*, bool>>& roots) {
  std::vector<GameObject*> woke;
  ++silent_;
  for (auto& [go, active] : roots) {
    const bool was = go->activeInHierarchy();
    go->SetActive(active);
    if (!was && go->activeInHierarchy()) woke.push_back(go);
  }
  --silent_;
  // Inside an outer silent section the flags are set but nothing wakes here.
  if (!running_ || silent_ > 0) return;
  std::vector<Component*> all;
  for (GameObject* go : woke) {
    auto part = go->GetComponentsInChildren<Component>(false);
    all.insert(all.end(), part.begin(), part.end());
  }
  ActivateComponents(std::move(all));
}

// Expects the activeInHierarchy flags to be down already, because it disables only components
// whose object reads as inactive. Unlike activation it ignores silent_.
void Scene::DeactivateSubtree(GameObject& root) {
  if (!running_) return;
  // Everything below `root` is now inactive; disable whatever was enabled.
  auto list = root.GetComponentsInChildren<Component>(true);
  std::vector<Ref<Component>> refs(list.begin(), list.end());
  std::vector<GameObject*> objects;
  for (auto& ref : refs) {
    Component* c = ref.get();
    // An earlier OnDisable may have switched an object back on; its components then stay enabled.
    if (c && c->enableCalled_ && !c->gameObject().activeInHierarchy()) DisableComponent(*c);
  }
  // Routines are stopped after the OnDisable calls, so those started by an OnDisable end as well.
  // The explicit stack visits every object of the subtree, including those without enabled
  // components.
  if (runtime_) {
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      runtime_->scheduler().StopAllOn(&t->gameObject());
      for (Transform* ch : t->children()) stack.push_back(ch);
    }
  }
}

// Does all the bookkeeping before OnEnable, so that a component which disables itself in that
// callback finds a valid slot to give up.
void Scene::EnableComponent(Component& c) {
  c.enableCalled_ = true;
  Bucket& b = buckets_[c.ExecutionOrder()];
  // The order is stored, so that removal goes to the bucket that was used here even if
  // ExecutionOrder later returns another value.
  c.updateBucket_ = c.ExecutionOrder();
  c.updateSlot_ = static_cast<int>(b.items.size());
  b.items.push_back(&c);
  ++b.live;
  // A component that is disabled and enabled again before its Start is already queued and must not
  // be queued twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
  SafeCall(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Scene::DisableComponent(Component& c) {
  c.enableCalled_ = false;
  if (c.updateSlot_ >= 0) {
    Bucket& b = buckets_[c.updateBucket_];
    // Blanked, not erased: erasing would shift the slots of later components and the indices of a
    // running pass. Disabling B in [A, B, C] leaves [A, null, C] with live at 2.
    b.items[c.updateSlot_] = nullptr;
    --b.live;
    c.updateSlot_ = -1;
    bucketsDirty_ = true;
  }
  SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Scene::OnComponentAdded(Component& c) {
  // A component added to a stopped scene, to an inactive object or during cloning stays unwoken
  // until a later activation reaches it.
  if (!running_ || silent_ > 0 || !c.gameObject().activeInHierarchy()) return;
  c.awoken_ = true;
  SafeCall(c, "Awake", [&c] { c.Awake(); });
  if (c.enabled_ && !c.enableCalled_ && !c.isDestroyed() && c.gameObject().activeInHierarchy())
    EnableComponent(c);
}

void Scene::OnComponentEnabledChanged(Component& c) {
  if (!running_ || silent_ > 0 || c.isDestroyed() || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_ && !c.enableCalled_) {
    // An earlier Awake in the same activation pass can enable a component the pass has not reached
    // yet. It gets its Awake first here, and the flags make the pass skip it later.
    if (!c.awoken_) {
      c.awoken_ = true;
      SafeCall(c, "Awake", [&c] { c.Awake(); });
    }
    EnableComponent(c);
  } else if (!c.enabled_ && c.enableCalled_) {
    DisableComponent(c);
  }
}

void Scene::OnSetActive(GameObject& go, bool wasActiveInHierarchy) {
  bool now = go.activeInHierarchy();
  // Setting the object's own flag below an inactive parent changes nothing in the hierarchy, so no
  // callbacks run.
  if (now == wasActiveInHierarchy) return;
  if (now)
    ActivateSubtree(go);
  else
    DeactivateSubtree(go);
}

void Scene::Reparent(GameObject& go, Transform* parent, bool worldPositionStays) {
  if (parent && parent->gameObject().scene() != this) {
    Log::Error("cannot move " + go.Path() + " below an object of another scene");
    return;
  }
  Transform& t = go.transform_;
  // The active state and world pose must be read before detaching, while they still reflect the
  // old parent.
  const bool wasActive = go.activeInHierarchy();
  glm::vec3 pos = t.position();
  glm::quat rot = t.rotation();
  glm::vec3 scale = t.lossyScale();
  if (t.parent_)
    t.Detach();
  else
    roots_.erase(std::find(roots_.begin(), roots_.end(), &go));
  if (parent)
    t.AttachTo(parent, -1);
  else {
    roots_.push_back(&go);
    t.MarkDirty();
  }
  // Turns the saved world pose into local values under the new parent. With a world scale of 6 and
  // a parent scale of 2 the local scale becomes 3. An axis where the parent's scale is practically
  // zero is divided by 1 to avoid a division by zero.
  if (worldPositionStays) {
    t.SetPosition(pos);
    t.SetRotation(rot);
    glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i) ps[i] = std::abs(ps[i]) < 1e-12f ? 1.0f : ps[i];
    t.SetLocalScale(scale / ps);
  }
  go.RefreshActiveInHierarchy();
  // Only a change of state causes callbacks, so a move between two active parents neither disables
  // nor enables anything.
  OnSetActive(go, wasActive);
}

template <class Fn>
void Scene::ForEachBehaviour(Fn fn) {
  // A depth count rather than a flag, because passes may nest; compaction waits for the outermost
  // one.
  ++iterating_;
  for (auto& [order, bucket] : buckets_) {
    // Read once, so components enabled into this bucket during the pass wait for the next one.
    // Access is by index because such an addition may reallocate the vector.
    const size_t n = bucket.items.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = bucket.items[i];
      // Enabled components that have not had their Start are passed over.
      if (c && c->started_) fn(*c);
    }
  }
  --iterating_;
  if (iterating_ == 0 && bucketsDirty_) CompactBuckets();
}

// Closes the gaps left by disabled components while keeping the order, and rewrites updateSlot_
// for those that move: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1. It must not run
// during a pass, whose indices would then be wrong.
void Scene::CompactBuckets() {
  for (auto& [order, b] : buckets_) {
    if (b.live == b.items.size()) continue;
    size_t w = 0;
    for (size_t r = 0; r < b.items.size(); ++r) {
      if (!b.items[r]) continue;
      b.items[w] = b.items[r];
      b.items[w]->updateSlot_ = static_cast<int>(w);
      ++w;
    }
    b.items.resize(w);
  }
  bucketsDirty_ = false;
}

void Scene::RunStarts() {
  // Objects made by a Start get their own Start in the same pass.
  for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
    std::vector<Ref<Component>> queue;
    // Swapped out, so that components enabled by a Start gather in a fresh queue for the next
    // round. After 64 rounds whatever is left waits for the next call, which bounds a chain of
    // Starts that keeps creating objects.
    queue.swap(startQueue_);
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      int oa = a ? a->ExecutionOrder() : 0, ob = b ? b->ExecutionOrder() : 0;
      return oa < ob;
    });
    for (auto& ref : queue) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared even if the component is skipped below, so one that was disabled before its Start
      // is queued again by its next enabling.
      c->startQueued_ = false;
      if (c->started_ || !c->enableCalled_ || c->isDestroyed()) continue;
      c->started_ = true;
      SafeCall(*c, "Start", [c] { c->Start(); });
    }
  }
}

void Scene::RunFixedUpdate() {
  ForEachBehaviour([](Component& c) { SafeCall(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
}
void Scene::RunUpdate() {
  ForEachBehaviour([](Component& c) { SafeCall(c, "Update", [&c] { c.Update(); }); });
}
void Scene::RunLateUpdate() {
  ForEachBehaviour([](Component& c) { SafeCall(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
}

// ---- destruction -----------------------------------------------------------------------------

void Scene::MarkSubtreeDestroyed(GameObject& go) {
  go.MarkDestroyed();
  for (Transform* c : go.transform().children()) MarkSubtreeDestroyed(c->gameObject());
}

// Marks the whole subtree but queues only its top, since DestroyImmediate frees everything below
// it. A second call finds the mark and does nothing.
void Scene::Destroy(GameObject* object) {
  if (!object || object->isDestroyed()) return;
  if (object->scene() != this) {
    object->scene()->Destroy(object);
    return;
  }
  MarkSubtreeDestroyed(*object);
  destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->isDestroyed()) return;
  // Marking does not disable: the component keeps its update slot until FlushDestroyed removes it.
  component->MarkDestroyed();
  componentDestroyQueue_.emplace_back(component);
}

void Scene::FlushDestroyed() {
  // Callbacks may queue further destructions, so it works in rounds, with the same limit as
  // RunStarts. Entries already freed along with a parent read as null and are skipped.
  for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
       ++guard) {
    std::vector<Ref<Component>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& ref : comps)
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyQueue_);
    for (auto& ref : objs)
      if (GameObject* go = ref.get()) DestroyImmediate(go);
  }
}

// Calls OnDisable, then OnDestroy, and only then stops the routines, so that those started by
// either callback end too. A component that was never woken gets no OnDestroy. The erase at the
// end releases the component, so c must not be used after it.
void Scene::DestroyComponentNow(Component& c) {
  GameObject& go = c.gameObject();
  if (c.enableCalled_) DisableComponent(c);
  if (c.awoken_) SafeCall(c, "OnDestroy", [&c] { c.OnDestroy(); });
  if (runtime_) runtime_->scheduler().StopAllOf(&c);
  auto& v = go.components_;
  auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != v.end()) v.erase(it);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object) return;
  GameObject& go = *object;
  if (go.scene() != this) {
    go.scene()->DestroyImmediate(object);
    return;
  }
  MarkSubtreeDestroyed(go);
  // The callbacks below may destroy this same object in a nested call; the guard then reads as
  // null and the rest is already done.
  Ref<GameObject> guard(&go);
  if (running_ && go.activeInHierarchy_) {
    // Disable as a deactivation would, then let every woken component know it is going.
    go.activeInHierarchy_ = false;
    std::vector<Transform*> stack{&go.transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject().activeInHierarchy_ = false;
      for (Transform* ch : t->children()) stack.push_back(ch);
    }
    DeactivateSubtree(go);
  }
  if (!guard) return;
  auto comps = go.GetComponentsInChildren<Component>(true);
  std::vector<Ref<Component>> refs(comps.begin(), comps.end());
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (!c) continue;
    if (c->enableCalled_) DisableComponent(*c);
    if (c->awoken_ && running_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  if (!guard) return;
  // Stops routines again, for those started by an OnDestroy and for objects that were already
  // inactive and skipped the deactivation above. It has to come before FreeSubtree, as StopAllOn
  // looks at the owners' objects.
  if (runtime_) {
    std::vector<Transform*> stack{&go.transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      runtime_->scheduler().StopAllOn(&t->gameObject());
      for (Transform* ch : t->children()) stack.push_back(ch);
    }
  }
  if (go.transform_.parent_)
    go.transform_.Detach();
  else if (auto it = std::find(roots_.begin(), roots_.end(), &go); it != roots_.end())
    roots_.erase(it);
  FreeSubtree(go);
}

void Scene::FreeSubtree(GameObject& go) {
  // Children first, so that no transform outlives its parent's bookkeeping.
  std::vector<Transform*> children = go.transform_.children();
  for (Transform* c : children) FreeSubtree(c->gameObject());
  // Clears any slot still held, so that no bucket keeps a pointer to a freed component.
  for (auto& c : go.components_)
    if (c->updateSlot_ >= 0) {
      buckets_[c->updateBucket_].items[c->updateSlot_] = nullptr;
      --buckets_[c->updateBucket_].live;
      c->updateSlot_ = -1;
      bucketsDirty_ = true;
    }
  size_t idx = go.sceneIndex_;
  assert(idx < objects_.size() && objects_[idx].get() == &go);
  // Removes by moving the last object into the gap: freeing B from [A, B, C, D] gives [A, D, C],
  // with D's sceneIndex_ set to 1. The order of objects_ therefore means nothing.
  std::unique_ptr<GameObject> dying = std::move(objects_[idx]);
  if (idx + 1 != objects_.size()) {
    objects_[idx] = std::move(objects_.back());
    objects_[idx]->sceneIndex_ = idx;
  }
  objects_.pop_back();
  // The children are freed by now, so these pointers must not be followed during the object's own
  // destruction.
  dying->transform_.children_.clear();
  dying.reset();
  if (iterating_ == 0 && bucketsDirty_) CompactBuckets();
}

// ---- cloning ---------------------------------------------------------------------------------

GameObject* Scene::CloneTree(const GameObject& src, Transform* parent,
                             std::map<const Object*, Object*>& map,
                             std::vector<std::pair<const Component*, Component*>>& pairs) {
  GameObject* go = CreateObject(src.name(), parent);
  // Written directly, past SetActive, so no callbacks run; Instantiate brings the hierarchy state
  // up to date at the end.
  go->activeSelf_ = src.activeSelf_;
  go->layer_ = src.layer_;
  go->tag_ = src.tag_;
  go->transform_.localPosition_ = src.transform_.localPosition_;
  go->transform_.localRotation_ = src.transform_.localRotation_;
  go->transform_.localScale_ = src.transform_.localScale_;
  go->transform_.MarkDirty();
  // Records original and copy for objects, transforms and components. The field values follow only
  // after the whole tree exists, so that references between its parts can be looked up here.
  map[&src] = go;
  map[&src.transform_] = &go->transform_;
  for (const auto& c : src.components_) {
    if (c->isDestroyed()) continue;
    std::unique_ptr<Component> copy = ComponentRegistry::Global().CreateLike(*c);
    copy->enabled_ = c->enabled_;
    Component* raw = go->AddComponent(std::move(copy));
    map[c.get()] = raw;
    pairs.emplace_back(c.get(), raw);
  }
  for (Transform* child : src.transform_.children())
    if (!child->gameObject().isDestroyed()) CloneTree(child->gameObject(), &go->transform_, map, pairs);
  return go;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  Scene* target = parent ? parent->gameObject().scene() : this;
  if (target != this) return target->Instantiate(original, parent, worldPositionStays);
  std::map<const Object*, Object*> map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* root = nullptr;
  // Keeps Awake from running on components whose fields have not been copied yet.
  ++silent_;
  try {
    root = CloneTree(original, nullptr, map, pairs);
    root->SetName(original.name() + "(Clone)");
    for (auto& [src, dst] : pairs) FieldCopier::Copy(const_cast<Component&>(*src), *dst, map);
  } catch (...) {
    // Balances the count before the cleanup; left raised, it would keep the scene from waking
    // anything again.
    --silent_;
    // The root is the first object the clone made; drop the half-built tree.
    if (auto it = map.find(&original); it != map.end()) DestroyImmediate(static_cast<GameObject*>(it->second));
    throw;
  }
  --silent_;
  // Without this flag the copied local pose is kept and read relative to the new parent.
  if (worldPositionStays) {
    root->transform_.SetPosition(original.transform().position());
    root->transform_.SetRotation(original.transform().rotation());
  }
  if (parent) Reparent(*root, parent, worldPositionStays);
  // The state still dates from CreateObject, before activeSelf_ was copied, so it is recomputed
  // before deciding whether to wake the clone.
  root->RefreshActiveInHierarchy();
  if (root->activeInHierarchy()) ActivateSubtree(*root);
  return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  // Without a parent the clone goes to the active scene, not to the scene of the original.
  Scene* scene = parent ? parent->gameObject().scene() : Runtime::Current().activeScene();
  assert(scene);
  return scene->Instantiate(original, parent, worldPositionStays);
}

void Destroy(GameObject* object) {
  if (object) object->scene()->Destroy(object);
}

void Destroy(Component* component) {
  if (component) component->gameObject().scene()->Destroy(component);
}

}  // namespace engine
