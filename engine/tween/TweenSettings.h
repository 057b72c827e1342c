#pragma once
// Defaults that every new tween takes unless told otherwise.
#include "engine/tween/Ease.h"

namespace engine {

struct TweenSettings {
  // Used by every tween left at Ease::Unset, read at each step. Sequences are the exception:
  // they run their timeline linearly unless given an ease, so that inserted times stay true.
  static inline Ease defaultEase = Ease::OutQuad;
  static inline bool defaultAutoKill = true;
};

}  // namespace engine
