#pragma once
// One camera registration of the CameraManager, with the rig's blend style and the framing
// body's damping that a haul-back puts back.
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Reflect.h"
#include "services/CameraType.h"

struct CameraMessage {
  ::CameraType CameraType = ::CameraType::MainCamera;
  engine::Ref<engine::VirtualCamera> Camera;
  engine::CameraBlendStyle blendDefinitionstyle = engine::CameraBlendStyle::EaseInOut;
  float XDamping = 1.0f;
  float YDamping = 1.0f;
  float ZDamping = 1.0f;

  CameraMessage() = default;
  CameraMessage(::CameraType type, engine::VirtualCamera* camera)
      : CameraType(type), Camera(camera) {}

  void Reflect(engine::FieldVisitor& v) {
    engine::Visit(v, "CameraType", CameraType);
    engine::Visit(v, "Camera", Camera);
    engine::Visit(v, "blendDefinitionstyle", blendDefinitionstyle);
    engine::Visit(v, "XDamping", XDamping);
    engine::Visit(v, "YDamping", YDamping);
    engine::Visit(v, "ZDamping", ZDamping);
  }
};
