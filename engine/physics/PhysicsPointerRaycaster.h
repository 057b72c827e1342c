#pragma once
// Lets the event system find colliders under the pointer: a ray from the main camera through
// the screen point, to the far plane, on the layers of eventMask that the camera draws. A hit
// collider's object gets the pointer events, so a post takes a tap through its collider and
// its IPointerDownHandler. Triggers are hit as Physics::queriesHitTriggers says.
#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine {

class GameObject;

class PhysicsPointerRaycaster : public RuntimeSystem, public WorldRaycaster {
 public:
  int eventMask = ~0;

  GameObject* Raycast(glm::vec2 screenPoint, float& distance) override;
};

// Installs the runtime's raycaster (once) and registers it with the event system, which must be
// installed before it.
PhysicsPointerRaycaster& InstallPhysicsPointer();

}  // namespace engine
