#pragma once
// The two kinds of button feedback of the screens: the full one (vibration, click sound, press
// effect) and the light one (vibration and click sound), plus the haptic pulse that the play
// button and the tabs give with the click sound.
namespace engine {
class Transform;
}

class ClickFeedback {
 public:
  ClickFeedback() = delete;
  // Short vibration, click sound and the press effect on `button`.
  static void Full(engine::Transform* button);
  // Short vibration and click sound.
  static void Light();
  // A haptic pulse of `level` through the haptics manager, then the click sound.
  static void Pulse(int level);
  static void ClickSound();
};
