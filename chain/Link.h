#pragma once
// One coloured link of a chain. Only the part the slot row leans on lives here so far: the colour,
// the slot the link is bound for, and the move to another slot when the row's link order shifts.
#include "engine/core/Object.h"
#include "puzzle/LinkBase.h"

class LevelMessage;
class Slot;

class Link : public LinkBase {
 public:
  // One slot-to-slot move; the full somersault hop is two halves of 0.15 s.
  static constexpr float kReplaceSlotTime = 0.3f;

  engine::Ref<LevelMessage> levelMessage;
  // The slot the link sits in or flies to.
  engine::Ref<Slot> CurrentSlot;
  // Index in the slot row the link is to end at.
  int TargetSlotIndex = 0;

  void Reflect(engine::FieldVisitor& v) override;

  void RefreshSlotIndex(int targetIndex) override;
};
