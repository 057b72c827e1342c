#pragma once
// The colliders and bodies of a runtime, one world for every running scene. Queries first
// compare every collider's world matrix with the one last seen (so an object moved a moment
// ago is found at its new place; a changed shape field or mesh tells the world itself), then
// walk a bounding-volume hierarchy that is refitted when colliders move and rebuilt when
// colliders come or go. Layers and trigger flags are read per candidate at query time, so a
// layer switched between two casts counts at once. The fixed step moves the bodies, then finds
// the trigger contacts and tells the handlers.
//
// Trigger contacts follow the engine the game was written for: a pair of colliders reports
// when at least one is a trigger and at least one has a Rigidbody (on its object or a parent;
// a kinematic one will do), and the two are not carried by the same body. Spheres, capsules
// and boxes touch by their shapes, a mesh by its bounds.
#include <cstdint>
#include <limits>
#include <map>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;

class PhysicsWorld : public RuntimeSystem {
 public:
  PhysicsWorld() = default;
  ~PhysicsWorld() override;

  // The current runtime's world (a SetupError when none is installed); Find answers null then.
  static PhysicsWorld& Current();
  static PhysicsWorld* Find();

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;

  // Nearest hit within maxDistance on the layers of `layerMask`.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers);
  // Every collider the ray hits (its nearest point on each), in no particular order.
  void RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
  // Colliders touching or inside the sphere; meshes by their triangles.
  void OverlapSphere(const glm::vec3& centre, float radius, int layerMask,
                     QueryTriggerInteraction triggers, std::vector<Collider*>& out);

  // Re-reads moved colliders now; queries and the fixed step do it themselves.
  void SyncTransforms();
  // One physics step of `dt` seconds: bodies, then trigger contacts. FixedStep runs it.
  void Simulate(float dt);
  void FixedStep() override;

  size_t colliderCount() const { return colliders_.size(); }
  size_t rigidbodyCount() const { return bodies_.size(); }
  size_t triggerContactCount() const { return contacts_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Contact {
    Ref<Collider> a, b;    // a registered first
    bool entered = false;  // new at this step
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // registration ids, a's first
  enum class Phase { Enter, Stay, Exit };

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void MarkStale(const Collider& c);

  bool WithTriggers(QueryTriggerInteraction triggers) const;
  static bool Usable(const Collider& c);
  void UpdateContacts();
  bool Eligible(Collider& a, Collider& b);
  static Collider* Live(const Ref<Collider>& ref, std::uint64_t id);
  void Deliver(Phase phase, const PairKey& key, const Contact& contact);
  void Tell(Phase phase, Collider& self, const Ref<Collider>& selfRef, std::uint64_t selfId,
            const Ref<Collider>& otherRef, std::uint64_t otherId);
  bool IsHandler(const Component& c);
  void TellObject(Phase phase, GameObject& go, const Ref<Collider>& selfRef, std::uint64_t selfId,
                  const Ref<Collider>& otherRef, std::uint64_t otherId);

  // One entry per collider, side by side, so the check for moves runs through memory in order.
  std::vector<Collider*> colliders_;
  std::vector<const Transform*> transforms_;
  std::vector<glm::mat4> matrices_;  // as last seen
  std::vector<unsigned char> stale_;
  std::vector<Bounds> boxes_;
  AabbTree tree_;
  // A few moved colliders refit their own paths; more refit the whole tree.
  static constexpr size_t kMovedOneByOne = 8;
  int movedItems_[kMovedOneByOne] = {};
  bool treeStale_ = true;
  int refits_ = 0;
  std::uint64_t nextContactId_ = 1;
  std::vector<Rigidbody*> bodies_;
  std::map<PairKey, Contact> contacts_;
  std::unordered_map<const std::type_info*, bool> handlerTypes_;
  bool contactsDirty_ = true;  // a collider left since the last step
  bool delivering_ = false;
};

}  // namespace engine
