#pragma once
// A post a band is wrapped around; its first child is the bobbing pillar.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RingAni;

class Pedestal : public engine::Component {
 public:
  engine::Ref<RingAni> ringAni;
  bool isHead = false;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "isHead", isHead); }
};
