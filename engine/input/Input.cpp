#include "engine/input/Input.h"

namespace engine {

Input* Input::Find() {
  auto* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<Input>() : nullptr;
}

bool Input::GetKeyDown(KeyCode key) {
  Input* self = Find();
  return self && self->down_.count(key) > 0;
}

void Input::QueueKeyDown(KeyCode key) { Runtime::Current().System<Input>().pending_.insert(key); }

bool Input::GetPointerDown() {
  Input* self = Find();
  return self && self->wentDown_;
}
bool Input::GetPointer() {
  Input* self = Find();
  return self && self->held_;
}
bool Input::GetPointerUp() {
  Input* self = Find();
  return self && self->wentUp_;
}
glm::vec2 Input::pointerPosition() {
  Input* self = Find();
  return self ? self->position_ : glm::vec2(0.0f);
}

void Input::QueuePointer(PointerEvent e) { Runtime::Current().System<Input>().pendingPointer_.push_back(e); }

const std::vector<PointerEvent>& Input::pointerEvents() {
  static const std::vector<PointerEvent> none;
  Input* self = Find();
  return self ? self->pointer_ : none;
}

void Input::FrameStart() {
  down_.swap(pending_);
  pending_.clear();
  pointer_.swap(pendingPointer_);
  pendingPointer_.clear();
  wentDown_ = wentUp_ = false;
  for (const PointerEvent& e : pointer_) {
    position_ = e.position;
    if (e.phase == PointerPhase::Down) {
      held_ = true;
      wentDown_ = true;
    } else if (e.phase == PointerPhase::Up) {
      held_ = false;
      wentUp_ = true;
    }
  }
}

void Input::FrameEnd() {
  down_.clear();
  pointer_.clear();
}

}  // namespace engine
