#include "engine/input/Input.h"

namespace engine {

bool Input::GetKeyDown(KeyCode key) {
  auto* rt = Runtime::TryCurrent();
  if (!rt) return false;
  auto* self = rt->FindSystem<Input>();
  return self && self->down_.count(key) > 0;
}

void Input::QueueKeyDown(KeyCode key) { Runtime::Current().System<Input>().pending_.insert(key); }

void Input::FrameStart() {
  down_.swap(pending_);
  pending_.clear();
}

void Input::FrameEnd() { down_.clear(); }

}  // namespace engine
