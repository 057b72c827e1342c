#pragma once
#include "engine/core/Component.h"

// Base of every manager that FuncManager registers by type.
class BaseFuncManager : public engine::Component {
 public:
  // Runs once the registry holds the manager (when the managers' root wakes), whether the
  // manager's own object is active or not: where a manager subscribes to the game's events, as
  // an inactive object does not wake.
  virtual void OnRegistered() {}
};
