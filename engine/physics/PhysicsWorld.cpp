#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Refits loosen the hierarchy as things drift apart; a rebuild every so often tightens it.
constexpr int kRefitsPerBuild = 64;
constexpr int kLeafSize = 2;
}  // namespace

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->worldIndex_ = -1;
  }
  for (Rigidbody* rb : bodies_) {
    rb->world_ = nullptr;
    rb->worldIndex_ = -1;
  }
}

PhysicsWorld& PhysicsWorld::Current() {
  return Runtime::Current().System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Add(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.worldIndex_ = static_cast<int>(colliders_.size());
  c.contactId_ = nextContactId_++;
  c.contactsStale_ = true;
  c.trigger_ = c.isTrigger;
  colliders_.push_back(&c);
  transforms_.push_back(&c.transform());
  matrices_.emplace_back(1.0f);
  stale_.push_back(1);
  boxes_.emplace_back();
  treeStale_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.world_ != this || c.worldIndex_ < 0) return;
  const size_t i = static_cast<size_t>(c.worldIndex_);
  Collider* last = colliders_.back();
  colliders_[i] = last;
  transforms_[i] = transforms_.back();
  matrices_[i] = matrices_.back();
  stale_[i] = stale_.back();
  boxes_[i] = boxes_.back();
  last->worldIndex_ = static_cast<int>(i);
  colliders_.pop_back();
  transforms_.pop_back();
  matrices_.pop_back();
  stale_.pop_back();
  boxes_.pop_back();
  c.world_ = nullptr;
  c.worldIndex_ = -1;
  treeStale_ = true;
}

void PhysicsWorld::MarkStale(const Collider& c) {
  if (c.world_ == this && c.worldIndex_ >= 0) stale_[static_cast<size_t>(c.worldIndex_)] = 1;
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.world_ == this) return;
  rb.world_ = this;
  rb.worldIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (rb.world_ != this || rb.worldIndex_ < 0) return;
  const size_t i = static_cast<size_t>(rb.worldIndex_);
  bodies_[i] = bodies_.back();
  bodies_[i]->worldIndex_ = static_cast<int>(i);
  bodies_.pop_back();
  rb.world_ = nullptr;
  rb.worldIndex_ = -1;
}

bool PhysicsWorld::Usable(const Collider& c) {
  return !c.isDestroyed() && !c.gameObject().isDestroyed();
}

bool PhysicsWorld::WithTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

void PhysicsWorld::SyncTransforms() {
  size_t moved = 0;
  const size_t n = colliders_.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::mat4& m = transforms_[i]->localToWorldMatrix();
    if (!stale_[i] && std::memcmp(&m, &matrices_[i], sizeof m) == 0) continue;
    stale_[i] = 0;
    matrices_[i] = m;
    Collider& c = *colliders_[i];
    c.Refresh();
    boxes_[i] = c.shape_.aabb;
    if (moved < kMovedOneByOne) movedItems_[moved] = static_cast<int>(i);
    ++moved;
  }
  if (treeStale_ || (moved && ++refits_ > kRefitsPerBuild)) {
    tree_.Build(boxes_, kLeafSize);
    treeStale_ = false;
    refits_ = 0;
  } else if (moved > kMovedOneByOne) {
    tree_.Refit(boxes_);
  } else {
    for (size_t k = 0; k < moved; ++k) tree_.Update(movedItems_[k], boxes_);
  }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  const float len = glm::length(ray.direction);
  if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return false;
  const glm::vec3 d = ray.direction / len;
  if (!layerMask) return false;
  const bool withTriggers = WithTriggers(triggers);
  SyncTransforms();
  Collider* best = nullptr;
  ShapeHit bestHit;
  tree_.Raycast(ray.origin, AabbTree::InverseDirection(d), maxDistance,
                [&](int i, float& limit) {
                  Collider& c = *colliders_[static_cast<size_t>(i)];
                  if (!c.Accepts(layerMask, withTriggers) || !Usable(c)) return;
                  ShapeHit h;
                  if (!c.RaycastShape(ray.origin, d, limit, h) || h.distance > limit) return;
                  if (best && h.distance >= bestHit.distance) return;
                  best = &c;
                  bestHit = h;
                  limit = h.distance;
                });
  if (!best) return false;
  return best->Fill(ray.origin, d, bestHit, hit);
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  const float len = glm::length(ray.direction);
  if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return;
  const glm::vec3 d = ray.direction / len;
  if (!layerMask) return;
  const bool withTriggers = WithTriggers(triggers);
  SyncTransforms();
  tree_.Raycast(ray.origin, AabbTree::InverseDirection(d), maxDistance,
                [&](int i, float&) {
                  Collider& c = *colliders_[static_cast<size_t>(i)];
                  if (!c.Accepts(layerMask, withTriggers) || !Usable(c)) return;
                  ShapeHit h;
                  if (!c.RaycastShape(ray.origin, d, maxDistance, h) || h.distance > maxDistance)
                    return;
                  out.emplace_back();
                  c.Fill(ray.origin, d, h, out.back());
                });
}

void PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, int layerMask,
                                 QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
  out.clear();
  if (!(radius >= 0.0f) || !layerMask) return;
  const bool withTriggers = WithTriggers(triggers);
  SyncTransforms();
  const Bounds box{centre - glm::vec3(radius), centre + glm::vec3(radius)};
  tree_.Query(box, [&](int i) {
    Collider& c = *colliders_[static_cast<size_t>(i)];
    if (c.Accepts(layerMask, withTriggers) && Usable(c) && c.OverlapsSphereShape(centre, radius))
      out.push_back(&c);
  });
}

void PhysicsWorld::FixedStep() {
  Simulate(Time::fixedDeltaTime());
}

void PhysicsWorld::Simulate(float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& rb = *bodies_[i];
    if (!rb.isDestroyed() && !rb.gameObject().isDestroyed()) rb.Integrate(dt, gravity);
  }
  UpdateContacts();
}

Collider* PhysicsWorld::Live(const Ref<Collider>& ref, std::uint64_t id) {
  Collider* c = ref.get();
  if (!c || c->worldIndex_ < 0 || c->contactId_ != id || !Usable(*c)) return nullptr;
  return c;
}

bool PhysicsWorld::Eligible(Collider& a, Collider& b) {
  if (!a.trigger_ && !b.trigger_) return false;
  Rigidbody* ra = a.attachedRigidbody();
  Rigidbody* rb = b.attachedRigidbody();
  return (ra || rb) && ra != rb;
}

void PhysicsWorld::UpdateContacts() {
  SyncTransforms();
  for (Collider* c : colliders_)
    if (c->isTrigger != c->trigger_) {
      c->trigger_ = c->isTrigger;
      c->contactsStale_ = true;
    }
  std::map<PairKey, Contact> next;
  // Pairs whose colliders stayed as they were keep their state; the rest are tested again.
  for (const auto& [key, contact] : contacts_) {
    Collider* a = Live(contact.a, key.first);
    Collider* b = Live(contact.b, key.second);
    if (a && b && !a->contactsStale_ && !b->contactsStale_) next.emplace(key, contact);
  }
  for (Collider* x : colliders_) {
    if (!x->contactsStale_ || !Usable(*x) || x->shape_.kind == WorldShape::Kind::None) continue;
    tree_.Query(x->shape_.aabb, [&](int j) {
      Collider* y = colliders_[static_cast<size_t>(j)];
      if (y == x || y->shape_.kind == WorldShape::Kind::None || !Usable(*y)) return;
      // Two changed colliders: the pair is tested once, from the older registration.
      if (y->contactsStale_ && y->contactId_ < x->contactId_) return;
      if (!Eligible(*x, *y) || !WorldShape::Overlaps(x->shape_, y->shape_)) return;
      if (x->contactId_ < y->contactId_)
        next.emplace(PairKey{x->contactId_, y->contactId_}, Contact{Ref<Collider>(x), Ref<Collider>(y)});
      else
        next.emplace(PairKey{y->contactId_, x->contactId_}, Contact{Ref<Collider>(y), Ref<Collider>(x)});
    });
  }
  for (Collider* c : colliders_) c->contactsStale_ = false;

  std::vector<Event> events;
  auto i = contacts_.begin();
  auto j = next.begin();
  while (i != contacts_.end() || j != next.end()) {
    if (j == next.end() || (i != contacts_.end() && i->first < j->first)) {
      if (Live(i->second.a, i->first.first) && Live(i->second.b, i->first.second))
        events.push_back({Phase::Exit, i->second, i->first});
      ++i;
    } else if (i == contacts_.end() || j->first < i->first) {
      events.push_back({Phase::Enter, j->second, j->first});
      ++j;
    } else {
      events.push_back({Phase::Stay, j->second, j->first});
      ++i;
      ++j;
    }
  }
  contacts_.swap(next);
  // Handlers may move, disable or destroy anything; each call checks both sides again.
  for (const Event& e : events) Deliver(e);
}

void PhysicsWorld::Deliver(const Event& e) {
  Collider* a = Live(e.pair.a, e.key.first);
  Collider* b = Live(e.pair.b, e.key.second);
  if (!a || !b) return;
  Tell(e.phase, *a, *b, e.key.first, e.key.second);
  a = Live(e.pair.a, e.key.first);
  b = Live(e.pair.b, e.key.second);
  if (!a || !b) return;
  Tell(e.phase, *b, *a, e.key.second, e.key.first);
}

void PhysicsWorld::Tell(Phase phase, Collider& self, Collider& other, std::uint64_t selfId,
                        std::uint64_t otherId) {
  std::vector<Ref<GameObject>> receivers{Ref<GameObject>(&self.gameObject())};
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
    receivers.emplace_back(&rb->gameObject());
  const Ref<Collider> selfRef(&self), otherRef(&other);
  for (const Ref<GameObject>& receiver : receivers) {
    GameObject* go = receiver.get();
    if (!go) continue;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->components())
      if (dynamic_cast<ITriggerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
      Component* c = ref.get();
      Collider* o = Live(otherRef, otherId);
      if (!c || c->isDestroyed() || !o || !Live(selfRef, selfId)) continue;
      auto* h = dynamic_cast<ITriggerHandler*>(c);
      switch (phase) {
        case Phase::Enter:
          Scene::SafeCall(*c, "OnTriggerEnter", [h, o] { h->OnTriggerEnter(*o); });
          break;
        case Phase::Stay:
          Scene::SafeCall(*c, "OnTriggerStay", [h, o] { h->OnTriggerStay(*o); });
          break;
        case Phase::Exit:
          Scene::SafeCall(*c, "OnTriggerExit", [h, o] { h->OnTriggerExit(*o); });
          break;
      }
    }
  }
}

}  // namespace engine
