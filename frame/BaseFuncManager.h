#pragma once
#include "engine/core/Component.h"

// Base of every manager that FuncManager registers by type.
class BaseFuncManager : public engine::Component {};
