/*
 * Keeps registered colliders in parallel arrays, answers ray and sphere queries through a box tree
 * over them, and runs the step that moves bodies and reports trigger contacts. Queries with usable
 * arguments and contact updates call SyncTransforms before walking the tree, because its leaves
 * hold array indices and its boxes must match the arrays. UpdateContacts finishes editing the
 * contact map before handlers are called through Deliver, Tell and TellObject. Contacts hold
 * handles together with registration ids, so a collider that vanished or registered again is
 * recognised at each use.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

// The world does not own its colliders or bodies. Clearing their back-pointers keeps a later
// Rigidbody::OnDisable, which tests world_, from calling into a destroyed world.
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
  // One index serves all five arrays, so they must grow and shrink together.
  c.worldIndex_ = static_cast<int>(colliders_.size());
  // A collider that comes back gets a new id, so pairs stored under its old id can no longer match
  // it.
  c.contactId_ = nextContactId_++;
  c.contactsStale_ = true;
  c.trigger_ = c.isTrigger;
  colliders_.push_back(&c);
  transforms_.push_back(&c.transform());
  matrices_.emplace_back(1.0f);
  // The identity matrix above is only a placeholder. This flag forces the first refresh even for a
  // collider that really sits at identity.
  stale_.push_back(1);
  boxes_.emplace_back();
  treeStale_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.world_ != this || c.worldIndex_ < 0) return;
  const size_t i = static_cast<size_t>(c.worldIndex_);
  // Swap with the last entry keeps the arrays dense: with five colliders, removing index 1 moves
  // entry 4 into slot 1 and sets its worldIndex_ to 1.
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
  // Cleared after the moved entry got its index, because `last` and `c` are the same collider when
  // the final entry is removed.
  c.world_ = nullptr;
  c.worldIndex_ = -1;
  // The indices in the tree may now name other colliders, so a refit is not enough.
  treeStale_ = true;
  contactsDirty_ = true;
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
    // A bitwise comparison: the slightest change counts as a move, while a change that leaves the
    // matrix alone gets through only by the stale flag.
    if (!stale_[i] && std::memcmp(&m, &matrices_[i], sizeof m) == 0) continue;
    stale_[i] = 0;
    matrices_[i] = m;
    Collider& c = *colliders_[i];
    c.Refresh();
    // Copied after Refresh, so that the tree below works from the refreshed shape.
    boxes_[i] = c.shape_.aabb;
    // Only the first eight indices are kept, but counting goes on, so a count above eight says
    // that the list is incomplete.
    if (moved < kMovedOneByOne) movedItems_[moved] = static_cast<int>(i);
    ++moved;
  }
  // The counter goes up only when something moved and no rebuild is already due. After 64 updates,
  // partial or whole, the 65th rebuilds. With nothing moved and the tree current, no branch does
  // any work.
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
  // The negated comparisons also turn away NaN, which would pass a plain `len <= 1e-12f`. An
  // infinite maxDistance is accepted.
  if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return false;
  // Normalised so that distances are in world units: direction (0, 0, 2) with maxDistance 10
  // reaches 10 units, not 20.
  const glm::vec3 d = ray.direction / len;
  if (!layerMask) return false;
  const bool withTriggers = WithTriggers(triggers);
  SyncTransforms();
  Collider* best = nullptr;
  ShapeHit bestHit;
  const glm::vec3 inv = AabbTree::InverseDirection(d);
  // Lowering `limit` to the nearest hit so far lets the walk test later candidates against a
  // shorter ray. Cheap tests come first: box, then filters, then the exact shape.
  tree_.Raycast(ray.origin, inv, maxDistance, [&](int i, float& limit) {
    const Bounds& box = boxes_[static_cast<size_t>(i)];
    if (AabbTree::Enter(box.min, box.max, ray.origin, inv, limit) < 0.0f) return;
    Collider& c = *colliders_[static_cast<size_t>(i)];
    if (!c.Accepts(layerMask, withTriggers) || !Usable(c)) return;
    ShapeHit h;
    if (!c.RaycastShape(ray.origin, d, limit, h) || h.distance > limit) return;
    // On equal distances the first one found stays, so a tie depends on the order of the tree
    // walk.
    if (best && h.distance >= bestHit.distance) return;
    best = &c;
    bestHit = h;
    limit = h.distance;
  });
  if (!best) return false;
  // Only the winner is turned into a full RaycastHit; the other candidates cost no more than a
  // ShapeHit.
  return best->Fill(ray.origin, d, bestHit, hit);
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  // Cleared before the argument checks, so unusable input leaves an empty list rather than old
  // results.
  out.clear();
  const float len = glm::length(ray.direction);
  if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return;
  const glm::vec3 d = ray.direction / len;
  if (!layerMask) return;
  const bool withTriggers = WithTriggers(triggers);
  SyncTransforms();
  const glm::vec3 inv = AabbTree::InverseDirection(d);
  // The limit is left alone here, unlike in Raycast, so colliders behind the nearest one are
  // reported too.
  tree_.Raycast(ray.origin, inv, maxDistance, [&](int i, float&) {
    const Bounds& box = boxes_[static_cast<size_t>(i)];
    if (AabbTree::Enter(box.min, box.max, ray.origin, inv, maxDistance) < 0.0f) return;
    Collider& c = *colliders_[static_cast<size_t>(i)];
    if (!c.Accepts(layerMask, withTriggers) || !Usable(c)) return;
    ShapeHit h;
    if (!c.RaycastShape(ray.origin, d, maxDistance, h) || h.distance > maxDistance) return;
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
  // The box only narrows the search. Its corners lie about 1.73 radii from the centre, so a
  // candidate found there still has to pass the sphere test below.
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
  // A nested step would edit contacts_ while UpdateContacts is still iterating over it to call
  // handlers.
  if (delivering_) {
    Log::Error("PhysicsWorld: a physics step was asked for from inside a trigger handler; skipped");
    return;
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& rb = *bodies_[i];
    if (!rb.isDestroyed() && !rb.gameObject().isDestroyed()) rb.Integrate(dt, gravity);
  }
  // Runs after all bodies have moved, so contacts reflect the positions at the end of the step.
  UpdateContacts();
}

Collider* PhysicsWorld::Live(const Ref<Collider>& ref, std::uint64_t id) {
  Collider* c = ref.get();
  // The handle alone is not enough: a collider disabled and enabled again is the same object with
  // a new id, and its old pairs must not resolve.
  if (!c || c->worldIndex_ < 0 || c->contactId_ != id || !Usable(*c)) return nullptr;
  return c;
}

bool PhysicsWorld::Eligible(Collider& a, Collider& b) {
  if (!a.trigger_ && !b.trigger_) return false;
  Rigidbody* ra = a.attachedRigidbody();
  Rigidbody* rb = b.attachedRigidbody();
  // Two colliders without bodies fail the first half; two on one body fail the second. A body
  // against a collider without one passes, since one pointer is null.
  return (ra || rb) && ra != rb;
}

void PhysicsWorld::UpdateContacts() {
  SyncTransforms();
  bool anyStale = contactsDirty_;
  contactsDirty_ = false;
  for (Collider* c : colliders_) {
    // `trigger_` is the value last acted on. Comparing it with the public field catches a flag
    // that was simply assigned.
    if (c->isTrigger != c->trigger_) {
      c->trigger_ = c->isTrigger;
      c->contactsStale_ = true;
    }
    anyStale |= c->contactsStale_;
  }
  // Ended pairs are set aside and told later, because a handler must not run while the map is
  // being edited.
  std::vector<std::pair<PairKey, Contact>> exits;
  if (anyStale) {
    // Pairs of a collider that left are dropped without a word; those of a changed collider
    // are tested again; the rest stay as they were.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
      Collider* a = Live(it->second.a, it->first.first);
      Collider* b = Live(it->second.b, it->first.second);
      if (!a || !b) {
        it = contacts_.erase(it);
        continue;
      }
      if ((a->contactsStale_ || b->contactsStale_) &&
          !(Eligible(*a, *b) && WorldShape::Overlaps(a->shape_, b->shape_))) {
        exits.emplace_back(*it);
        it = contacts_.erase(it);
        continue;
      }
      // A pair that survives is no longer new, so it will be told Stay.
      it->second.entered = false;
      ++it;
    }
    for (Collider* x : colliders_) {
      if (!x->contactsStale_ || !Usable(*x) || x->shape_.kind == WorldShape::Kind::None) continue;
      tree_.Query(x->shape_.aabb, [&](int j) {
        Collider* y = colliders_[static_cast<size_t>(j)];
        if (y == x || y->shape_.kind == WorldShape::Kind::None || !Usable(*y)) return;
        // Two changed colliders: the pair is tested once, from the older registration.
        if (y->contactsStale_ && y->contactId_ < x->contactId_) return;
        if (!Eligible(*x, *y) || !WorldShape::Overlaps(x->shape_, y->shape_)) return;
        // Ordering by id gives each pair a single key: ids 7 and 3 make {3, 7} whichever of the
        // two ran the query.
        const bool xFirst = x->contactId_ < y->contactId_;
        Collider* a = xFirst ? x : y;
        Collider* b = xFirst ? y : x;
        const PairKey key{a->contactId_, b->contactId_};
        // A pair that survived the first pass is found again here. Leaving its entry alone keeps
        // it a Stay instead of a second Enter.
        if (contacts_.find(key) == contacts_.end())
          contacts_.emplace(key, Contact{Ref<Collider>(a), Ref<Collider>(b), true});
      });
    }
    // Cleared only after the whole loop, since the once-per-pair test above reads the flag of the
    // other collider.
    for (Collider* c : colliders_) c->contactsStale_ = false;
  } else {
    // Nothing changed, so the set of pairs stands and no overlap is tested; last step's Enter
    // becomes Stay.
    for (auto& [key, contact] : contacts_) contact.entered = false;
  }

  // Handlers may move, disable or destroy anything; that is seen at the next step, and each
  // call checks both sides again. The map itself does not change while they run.
  delivering_ = true;
  for (const auto& [key, contact] : exits) Deliver(Phase::Exit, key, contact);
  for (const auto& [key, contact] : contacts_)
    Deliver(contact.entered ? Phase::Enter : Phase::Stay, key, contact);
  delivering_ = false;
}

void PhysicsWorld::Deliver(Phase phase, const PairKey& key, const Contact& contact) {
  Collider* a = Live(contact.a, key.first);
  Collider* b = Live(contact.b, key.second);
  if (!a || !b) return;
  Tell(phase, *a, contact.a, key.first, contact.b, key.second);
  // Handlers on the first side may have disabled or destroyed either collider, so both are looked
  // up again before the second side is told.
  a = Live(contact.a, key.first);
  b = Live(contact.b, key.second);
  if (!a || !b) return;
  Tell(phase, *b, contact.b, key.second, contact.a, key.first);
}

void PhysicsWorld::Tell(Phase phase, Collider& self, const Ref<Collider>& selfRef,
                        std::uint64_t selfId, const Ref<Collider>& otherRef,
                        std::uint64_t otherId) {
  GameObject& own = self.gameObject();
  Rigidbody* rb = self.attachedRigidbody();
  // Taken as a handle before the first call, which may destroy the body's object. It stays null
  // when the body sits on the collider's own object, so that object is not told twice.
  const Ref<GameObject> carrier(rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr);
  TellObject(phase, own, selfRef, selfId, otherRef, otherId);
  if (GameObject* go = carrier.get()) TellObject(phase, *go, selfRef, selfId, otherRef, otherId);
}

bool PhysicsWorld::IsHandler(const Component& c) {
  // Whether a type is a handler depends on the type alone; asking once per type keeps the
  // cross-casts (slow) off every contact of every step.
  const std::type_info* type = &typeid(c);
  // Keyed by the address of the type_info; if a type had two, its answer would merely be worked
  // out twice.
  auto it = handlerTypes_.find(type);
  if (it == handlerTypes_.end())
    it = handlerTypes_.emplace(type, dynamic_cast<const ITriggerHandler*>(&c) != nullptr).first;
  return it->second;
}

void PhysicsWorld::TellObject(Phase phase, GameObject& go, const Ref<Collider>& selfRef,
                              std::uint64_t selfId, const Ref<Collider>& otherRef,
                              std::uint64_t otherId) {
  // Most objects have no handler: look before taking any handles.
  size_t count = 0;
  for (const auto& c : go.components())
    if (IsHandler(*c)) ++count;
  if (!count) return;
  // Handlers may add or remove components, which would upset a loop over go.components(), so
  // handles are gathered before any call.
  std::vector<Ref<Component>> handlers;
  handlers.reserve(count);
  for (const auto& c : go.components())
    if (IsHandler(*c)) handlers.emplace_back(c.get());
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    Collider* other = Live(otherRef, otherId);
    // Checked before each call: once a handler has removed either collider, the remaining handlers
    // hear nothing of this contact.
    if (!c || c->isDestroyed() || !other || !Live(selfRef, selfId)) continue;
    auto* h = dynamic_cast<ITriggerHandler*>(c);
    switch (phase) {
      case Phase::Enter:
        Scene::SafeCall(*c, "OnTriggerEnter", [h, other] { h->OnTriggerEnter(*other); });
        break;
      case Phase::Stay:
        Scene::SafeCall(*c, "OnTriggerStay", [h, other] { h->OnTriggerStay(*other); });
        break;
      case Phase::Exit:
        Scene::SafeCall(*c, "OnTriggerExit", [h, other] { h->OnTriggerExit(*other); });
        break;
    }
  }
}

}  // namespace engine
