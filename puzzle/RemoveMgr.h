#pragma once
#include "engine/core/Component.h"

// Marks the level's removal holder; it has no behaviour of its own.
class RemoveMgr : public engine::Component {};
