#pragma once
// What a virtual camera asks of the real camera's lens. The brain writes it to the camera it
// drives; blends interpolate every field.
#include "engine/core/Reflect.h"

namespace engine {

class Camera;

struct LensSettings {
  float fieldOfView = 60.0f;  // vertical, degrees (perspective cameras)
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static LensSettings FromCamera(const Camera& camera);
  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
  void ApplyTo(Camera& camera) const;

  void Reflect(FieldVisitor& v) {
    Visit(v, "fieldOfView", fieldOfView);
    Visit(v, "orthographicSize", orthographicSize);
    Visit(v, "nearClipPlane", nearClipPlane);
    Visit(v, "farClipPlane", farClipPlane);
  }
};

}  // namespace engine
