#pragma once
// A camera placement that a CameraBrain can make live: where it stands (its transform, moved
// by its body when it has one), its lens and its priority. Of the enabled virtual cameras on
// active objects the brain shows the one of highest priority; of equal priorities the one
// enabled last.
#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Component.h"

namespace engine {

class FramingTransposer;

class VirtualCamera : public Component {
 public:
  ~VirtualCamera() override;

  int priority = 10;
  Ref<Transform> follow;
  LensSettings lens;

  // The body on the same object that places the camera, or null (the camera stays put).
  FramingTransposer* body() const;
  Transform* Follow() const { return follow.get(); }
  void SetFollow(Transform* target) { follow.reset(target); }

  // Lets the body move the camera for this frame; runs once a frame however many brains ask.
  void UpdateCameraState(float deltaTime);
  CameraState State() const;
  // False until the body has placed the camera once since it was enabled: the first placement
  // jumps to the target instead of damping towards it.
  bool previousStateIsValid() const { return previousStateValid_; }
  void InvalidatePreviousState() { previousStateValid_ = false; }

  // Enabled virtual cameras on active objects, in the order they were enabled.
  static const std::vector<VirtualCamera*>& All();
  // The one a brain shows, or null.
  static VirtualCamera* Highest();

  void Reflect(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlist();
  bool listed_ = false;
  bool previousStateValid_ = false;
  std::uint64_t enabledStamp_ = 0;
  std::uint64_t updatedFrame_ = ~std::uint64_t{0};
};

}  // namespace engine
