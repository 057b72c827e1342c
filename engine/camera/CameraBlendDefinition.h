#pragma once
// How the brain moves from one live virtual camera to the next: a curve and a time.
#include "engine/core/Reflect.h"

namespace engine {

enum class CameraBlendStyle {
  Cut = 0,
  EaseInOut = 1,
  EaseIn = 2,
  EaseOut = 3,
  HardIn = 4,
  HardOut = 5,
  Linear = 6
};

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;  // seconds

  CameraBlendDefinition() = default;
  CameraBlendDefinition(CameraBlendStyle s, float t) : style(s), time(t) {}

  // A cut, or a blend too short to show.
  bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0.0f; }
  // The weight of the incoming camera at linear progress t in [0, 1].
  float Weight(float t) const;

  void Reflect(FieldVisitor& v) {
    Visit(v, "style", style);
    Visit(v, "time", time);
  }
};

}  // namespace engine
