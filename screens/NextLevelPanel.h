#pragma once
#include "frame/BaseUIManager.h"

// The reward panel shown after a win.
class NextLevelPanel : public BaseUIManager {};
