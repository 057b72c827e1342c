#pragma once
// Looks at the camera every frame, keeping its own coordinate on the locked axis (a billboard
// that only turns about that axis).
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "services/SelectXYZ.h"

class ObjLookAtCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameraToLookAt;  // the main camera when not set
  SelectXYZ selectXYZ = SelectXYZ::None;

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};
