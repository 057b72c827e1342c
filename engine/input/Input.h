#pragma once
// Keys that went down this frame, and the one pointer (mouse or first touch). The platform (or a
// test) queues events between frames; they take effect at the start of the next frame.
//
// Screen coordinates are pixels with the origin at the bottom-left and y up, as the game's
// formulas expect; the platform converts from window coordinates.
#include <glm/glm.hpp>
#include <set>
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
};

}  // namespace engine
