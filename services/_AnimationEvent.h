#pragma once
// A place for an animated object's clip events to land; it takes none of its own.
#include "engine/core/Component.h"

class _AnimationEvent : public engine::Component {};
