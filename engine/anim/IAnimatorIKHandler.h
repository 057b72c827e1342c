#pragma once

namespace engine {

// A component on an animator's object that sets the IK goals in each of its IK passes.
class IAnimatorIKHandler {
 public:
  virtual ~IAnimatorIKHandler() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
