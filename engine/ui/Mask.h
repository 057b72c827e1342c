#pragma once
// Clips what lies below the object to its rectangle, for drawing and for the pointer. The
// object's own graphic is the mask's face: drawn when showMaskGraphic, else only hit-tested.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  void Reflect(FieldVisitor& v) override { Visit(v, "showMaskGraphic", showMaskGraphic); }
};

}  // namespace engine
