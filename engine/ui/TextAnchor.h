#pragma once
// Where content sits in a rectangle: upper/middle/lower by left/center/right. The same nine
// places the graphics device aligns texts to.
#include "engine/render/GraphicsDevice.h"

namespace engine {
using TextAnchor = TextAlign;
}  // namespace engine
