#pragma once
// The state of the pointer as handlers see it: where it is and went down, what it hit, and
// which objects hold the press and the drag.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData {
 public:
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
  glm::vec2 delta{0.0f};     // since the last event
  glm::vec2 pressPosition{0.0f};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerPress;     // the object that took the down (or will take the click)
  Ref<GameObject> rawPointerPress;  // the object hit at the down
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool used = false;

  // The camera to convert screen points for the object pressed (null: overlay canvas).
  const Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
  const Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
  void Use() { used = true; }
};

}  // namespace engine
