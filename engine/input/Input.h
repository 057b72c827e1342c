#pragma once
// Keys that went down this frame, the one pointer (mouse or first touch) and the mouse buttons.
// The platform (or a test) queues events between frames; they take effect at the start of the
// next frame.
//
// Screen coordinates are pixels with the origin at the bottom-left and y up, as the game's
// formulas expect; the platform converts from window coordinates.
#include <glm/glm.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  glm::vec2 position;  // screen pixels, origin bottom-left
};

class Input : public RuntimeSystem {
 public:
  static bool GetKeyDown(KeyCode key);
  static void QueueKeyDown(KeyCode key);

  // The pointer went down / is held / went up during this frame.
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  static glm::vec2 pointerPosition();
  static void QueuePointer(PointerEvent e);
  // The pointer events of this frame, in order (the event system routes them).
  static const std::vector<PointerEvent>& pointerEvents();

  // Mouse buttons: 0 primary, 1 secondary, 2 middle. Button 0 is the pointer, so a touch
  // presses it too; the others come from the platform. A button pressed and released within
  // one frame went both down and up and is not held.
  static constexpr int kMouseButtons = 3;
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // For buttons 1 and 2; button 0 follows the queued pointer events. Others are ignored.
  static void QueueMouseButton(int button, bool down);

  void FrameStart() override;
  void FrameEnd() override;

 private:
  static Input* Find();
  std::set<KeyCode> pending_;
  std::set<KeyCode> down_;
  std::vector<PointerEvent> pendingPointer_;
  std::vector<PointerEvent> pointer_;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  glm::vec2 position_{0.0f};
  struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
  };
  ButtonState buttons_[kMouseButtons];
  std::vector<std::pair<int, bool>> pendingButtons_;
};

}  // namespace engine
