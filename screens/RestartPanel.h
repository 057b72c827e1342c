#pragma once
#include "frame/BaseUIManager.h"

// The rescue panel shown after a loss.
class RestartPanel : public BaseUIManager {};
