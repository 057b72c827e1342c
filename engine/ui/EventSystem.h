#pragma once
// Routes the pointer to the objects under it. A runtime system, installed after Input and the
// CanvasUpdater (a SetupError otherwise), so that the frame's events are taken first; current()
// is null until then, and IsPointerOverGameObject() is then false for callers that ask through
// it.
//
// Each frame start, after Input has taken the frame's pointer events (and after the canvases
// are brought up to date), every event is routed in order, so handlers run before any Update
// of the frame in which the pointer went down:
//  - down: the top-most UI graphic under the pointer (see UiRaycaster) or, when no UI is hit,
//    the nearest object of the registered world raycasters. From that object up through its
//    parents, the first with an IPointerDownHandler takes the down (else the first with an
//    IPointerClickHandler is remembered for the click); the first with an IDragHandler will
//    take the drag and hears IInitializePotentialDragHandler now.
//  - while held, the press and the drag stay with those objects wherever the pointer goes.
//    UI objects: a drag begins once the pointer moved pixelDragThreshold pixels (unless the
//    handler dropped the threshold), and every move is an OnDrag; when a drag begins on an
//    object other than the pressed one, the press is released (OnPointerUp, no click), so a
//    button in a scroll view does not click when the view is dragged. World objects: OnDrag
//    once every frame the pointer stays down after the down frame (the pointer may not move).
//  - up: OnPointerUp to the pressed object; OnPointerClick when the pointer is up over the
//    same object that was pressed (the click handler found from what lies under it now);
//    OnEndDrag to a dragged object.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class WorldRaycaster;

class EventSystem : public RuntimeSystem {
 public:
  EventSystem();
  ~EventSystem() override;

  // The current runtime's event system, or null.
  static EventSystem* current();

  float pixelDragThreshold = 10.0f;

  // Not owned; remove a raycaster before it is destroyed.
  void AddWorldRaycaster(WorldRaycaster* raycaster);
  void RemoveWorldRaycaster(WorldRaycaster* raycaster);

  // Whether a UI graphic that catches the pointer lies under the current pointer position.
  bool IsPointerOverGameObject() const;
  // UI hits top-most first, then the nearest world hit.
  void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const;
  // The pointer as handlers last saw it.
  const PointerEventData& pointerData() const { return data_; }

  void FrameStart() override;

 private:
  RaycastResult RaycastFirst(glm::vec2 screenPoint) const;
  void Down(glm::vec2 position);
  void Move(glm::vec2 position);
  void Up(glm::vec2 position);
  void Release();

  std::vector<WorldRaycaster*> worldRaycasters_;
  PointerEventData data_;
  bool held_ = false;
  bool pressOnWorld_ = false;
  glm::vec2 lastWorldDragPosition_{0.0f};
};

}  // namespace engine
