#pragma once
// Clips what lies below the object to its rectangle, for drawing and for the pointer, without
// needing a graphic.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
