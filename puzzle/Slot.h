#pragma once
// One place of the slot row: a band copy (or a chain link) waits on its seat until a bottle of
// its colour takes it or the buffer parks it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "frame/IPoolInit.h"

class Ring;
class LinkBase;

class Slot : public engine::Component, public IPoolInit {
 public:
  // Sort key of the reserved list; never assigned, so every slot keeps the template's value and
  // the reserved list stays in reservation order.
  int Index = 0;
  engine::Ref<::LinkBase> Link;
  // The copy seated in or flying to this slot. Set by whoever reserved the slot.
  engine::Ref<::Ring> Ring;
  // The seat a copy flies to (its local position).
  engine::Ref<engine::Transform> LinkPos;
  engine::Ref<engine::Transform> Pillar;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "Index", Index); }
  void InitToPool() override {}

  bool IsIdle() const { return !Ring && !Link; }

  void Init();
  // Glides to a local position, linearly; a glide already running is dropped first.
  void Move(const glm::vec3& endPos, float time);
};
