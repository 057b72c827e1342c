#pragma once
// Trigger contacts of this object's colliders (or of the colliders a Rigidbody on this object
// carries). Called in the fixed step, after the bodies have moved: Enter at the first step two
// colliders touch, Stay at every later step they still do, Exit at the first step they no
// longer do. A collider that is disabled, deactivated or destroyed leaves without an Exit.
// As in the engine the game was written for, disabled components hear them too.
namespace engine {

class Collider;

class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
