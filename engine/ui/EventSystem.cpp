/*
 * Turns the frame's pointer events into calls on handler components. FrameStart updates the
 * canvases and passes the events in order to Down, Move and Up, which share one PointerEventData
 * that is also handed to the handlers. Down picks the press and drag targets, Move runs drags that
 * began on UI, and FrameStart itself runs those on world objects. Up ends the press, and Release
 * then clears the targets.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine {

EventSystem::EventSystem() {
  // Each phase runs the systems in the order they were installed: Input must take the frame's
  // events before we route them, and the canvases we hit-test are laid out by the updater.
  Runtime::Current().System<Input>();
  Runtime::Current().System<CanvasUpdater>();
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<EventSystem>() : nullptr;
}

void EventSystem::AddWorldRaycaster(WorldRaycaster* raycaster) {
  // Null and repeated registrations are dropped, so RaycastAll can call each entry without a check
  // and asks none of them twice.
  if (raycaster && std::find(worldRaycasters_.begin(), worldRaycasters_.end(), raycaster) ==
                       worldRaycasters_.end())
    worldRaycasters_.push_back(raycaster);
}

void EventSystem::RemoveWorldRaycaster(WorldRaycaster* raycaster) {
  std::erase(worldRaycasters_, raycaster);
}

bool EventSystem::IsPointerOverGameObject() const {
  return UiRaycaster::HitsAny(Input::pointerPosition());
}

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const {
  UiRaycaster::Raycast(screenPoint, results);
  RaycastResult world;
  float best = std::numeric_limits<float>::max();
  for (WorldRaycaster* r : worldRaycasters_) {
    float distance = 0.0f;
    GameObject* go = r->Raycast(screenPoint, distance);
    // The strict comparison keeps the raycaster registered earlier on a tie: distances 5, 3 and 3
    // leave the second one's object.
    if (go && distance < best) {
      best = distance;
      world.gameObject.reset(go);
      world.distance = distance;
      world.screenPosition = screenPoint;
    }
  }
  // Appended after the UI hits, so the front entry that RaycastFirst returns is a world object
  // only when no UI was hit.
  if (world.isValid()) results.push_back(world);
}

RaycastResult EventSystem::RaycastFirst(glm::vec2 screenPoint) const {
  std::vector<RaycastResult> results;
  RaycastAll(screenPoint, results);
  return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::FrameStart() {
  CanvasUpdater::UpdateNow();
  bool downThisFrame = false;
  // Handlers may queue more input; route the events this frame started with.
  const std::vector<PointerEvent> events = Input::pointerEvents();
  for (const PointerEvent& e : events) {
    switch (e.phase) {
      case PointerPhase::Down:
        Down(e.position);
        downThisFrame = true;
        break;
      case PointerPhase::Move:
        Move(e.position);
        break;
      case PointerPhase::Up:
        Up(e.position);
        break;
    }
  }
  // A world object held by the pointer hears of it every frame, moved or not.
  if (held_ && pressOnWorld_ && !downThisFrame) {
    if (GameObject* drag = data_.pointerDrag.get()) {
      // Measured from the last drag call, not from the last event, so several moves in one frame
      // add up: from x = 100 over 104 to 110 the delta is 10, not 6. It is zero when the pointer
      // rested.
      data_.delta = data_.position - lastWorldDragPosition_;
      lastWorldDragPosition_ = data_.position;
      // No threshold applies to world objects: the drag begins in the first frame after the down
      // frame in which the pointer is still held, even if it has not moved.
      if (!data_.dragging) {
        data_.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
      }
      // Read again because OnBeginDrag may have changed or destroyed the target.
      if ((drag = data_.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, "OnDrag",
                                             [&](IDragHandler& h) { h.OnDrag(data_); });
    }
  }
}

void EventSystem::Down(glm::vec2 position) {
  // A press whose up never came is closed first.
  if (held_) Up(position);
  // A fresh object drops the flags of the last press and brings back the default drag threshold
  // setting, which a handler may have turned off.
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = position;
  held_ = true;
  const RaycastResult hit = RaycastFirst(position);
  data_.pointerCurrentRaycast = data_.pointerPressRaycast = hit;
  data_.eligibleForClick = true;
  pressOnWorld_ = hit.isValid() && !hit.isUi;
  lastWorldDragPosition_ = position;
  GameObject* go = hit.gameObject.get();
  // A press on nothing still counts as held, but with no targets set, so the moves and the up that
  // follow call no handlers.
  if (!go) return;
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      go, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  // With no down handler, the nearest click handler becomes the pressed object, so that Up has
  // something to match the click against.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
  data_.pointerPress.reset(press);
  data_.rawPointerPress.reset(go);
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(go);
  data_.pointerDrag.reset(drag);
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(glm::vec2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  // Without a press only the position and delta are kept current. The same goes for a press on a
  // world object, whose drag calls come from FrameStart.
  if (!held_ || pressOnWorld_) return;
  data_.pointerCurrentRaycast = RaycastFirst(position);
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  if (!data_.dragging) {
    const glm::vec2 moved = position - data_.pressPosition;
    // Compares squared lengths: with the default threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and just begins the drag.
    if (!data_.useDragThreshold ||
        glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold) {
      data_.dragging = true;
      ExecuteEvents::Execute<IBeginDragHandler>(
          drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
  }
  if (!data_.dragging) return;
  // An object that is both pressed and dragged keeps its press and can still get a click in Up.
  if (GameObject* press = data_.pointerPress.get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    data_.eligibleForClick = false;
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
  }
  if ((drag = data_.pointerDrag.get()))
    ExecuteEvents::Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(glm::vec2 position) {
  if (!held_) return;
  held_ = false;
  data_.delta = position - data_.position;
  data_.position = position;
  const RaycastResult hit = RaycastFirst(position);
  data_.pointerCurrentRaycast = hit;
  if (GameObject* press = data_.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // With nothing under the pointer the search starts from null and returns null, which matches
    // no pressed object.
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject.get());
    // The press is read again because OnPointerUp may have cleared it. If a child took the down
    // but has no click handler, the handler found is a parent, the two differ and no click is
    // sent.
    if (data_.eligibleForClick && press == clickHandler && data_.pointerPress.get() == press)
      ExecuteEvents::Execute<IPointerClickHandler>(
          press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (GameObject* drag = data_.pointerDrag.get(); drag && data_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, "OnEndDrag",
                                            [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  // Comes last so that the up, click and end-drag handlers still find the targets and the dragging
  // flag in the data.
  Release();
}

// Position, delta and raycast results are kept, so pointerData() still tells where the pointer was
// last.
void EventSystem::Release() {
  data_.pointerPress.reset();
  data_.rawPointerPress.reset();
  data_.pointerDrag.reset();
  data_.dragging = false;
  data_.eligibleForClick = false;
  pressOnWorld_ = false;
}

}  // namespace engine
