/*
 * Buffers input events and publishes them one frame at a time. The Queue methods fill the pending
 * containers, FrameStart moves these into the current state, and the static getters read that
 * state until FrameEnd drops the keys and pointer events. The getters go through Find and answer
 * false, zero or an empty list when there is no runtime or no Input system.
 */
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
  // Static because the caller gets a reference, which must outlive this call.
  static const std::vector<PointerEvent> none;
  Input* self = Find();
  return self ? self->pointer_ : none;
}

bool Input::GetMouseButtonDown(int button) {
  Input* self = Find();
  return self && button >= 0 && button < kMouseButtons && self->buttons_[button].wentDown;
}
bool Input::GetMouseButton(int button) {
  Input* self = Find();
  return self && button >= 0 && button < kMouseButtons && self->buttons_[button].held;
}
bool Input::GetMouseButtonUp(int button) {
  Input* self = Find();
  return self && button >= 0 && button < kMouseButtons && self->buttons_[button].wentUp;
}

void Input::QueueMouseButton(int button, bool down) {
  // Button 0 is dropped because FrameStart derives it from the pointer events.
  if (button < 1 || button >= kMouseButtons) return;
  Runtime::Current().System<Input>().pendingButtons_.emplace_back(button, down);
}

void Input::FrameStart() {
  // Swapping before clearing publishes the queued keys and leaves an empty set for the next frame.
  down_.swap(pending_);
  pending_.clear();
  pointer_.swap(pendingPointer_);
  pendingPointer_.clear();
  // The went-down and went-up flags last one frame, while held carries over until a release
  // arrives.
  wentDown_ = wentUp_ = false;
  for (ButtonState& b : buttons_) b.wentDown = b.wentUp = false;
  auto press = [this](int button, bool down) {
    ButtonState& b = buttons_[button];
    b.held = down;
    (down ? b.wentDown : b.wentUp) = true;
  };
  // Events replay in order, so a Down and an Up in one frame set both flags and leave held false,
  // and position_ ends at the last event.
  for (const PointerEvent& e : pointer_) {
    position_ = e.position;
    if (e.phase == PointerPhase::Down) {
      held_ = true;
      wentDown_ = true;
      press(0, true);
    } else if (e.phase == PointerPhase::Up) {
      held_ = false;
      wentUp_ = true;
      press(0, false);
    }
  }
  for (const auto& [button, down] : pendingButtons_) press(button, down);
  pendingButtons_.clear();
}

void Input::FrameEnd() {
  down_.clear();
  pointer_.clear();
}

}  // namespace engine
