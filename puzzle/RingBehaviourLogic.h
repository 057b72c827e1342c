#pragma once
// The first level's tutorial over the bands below it; its steps come with the tutorial itself.
#include "engine/core/Component.h"

class RingBehaviourLogic : public engine::Component {};
