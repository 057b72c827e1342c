#pragma once
// Keys that went down this frame. The platform (or a test) queues key presses between frames;
// they read as down during the next frame only.
#include <set>

#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input : public RuntimeSystem {
 public:
  static bool GetKeyDown(KeyCode key);
  // Queues a key press for the next frame.
  static void QueueKeyDown(KeyCode key);

  void FrameStart() override;
  void FrameEnd() override;

 private:
  std::set<KeyCode> pending_;
  std::set<KeyCode> down_;
};

}  // namespace engine
