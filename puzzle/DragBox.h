#pragma once
// A drag handle at one inner end of a band.
#include "engine/core/Component.h"

class DragBox : public engine::Component {
 public:
  bool isHead = false;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "isHead", isHead); }
};
