#pragma once
// The root of one band on the board.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/ColorType.h"

class RingAni;
class ReceiveLinkObj;
class Slot;
class RemoveRing;

class Ring : public engine::Component {
 public:
  ::ColorType ColorType = ::ColorType::Red;
  engine::Ref<::RingAni> ringAni;
  ReceiveLinkObj* receiveLinkObj = nullptr;
  Slot* slot = nullptr;
  RemoveRing* removeRing = nullptr;
  bool ringDeformCompleted = false;

  void Reflect(engine::FieldVisitor& v) override;

  Slot* CurrentSlot() const { return currentSlot_; }
  void SetCurrentSlot(Slot* s) { currentSlot_ = s; }

  // Finds the model and gives the band its handles and posts.
  virtual void Init();
  virtual void TakeDown() { ringDeformCompleted = true; }
  void SetColorType(::ColorType colorType);

 private:
  Slot* currentSlot_ = nullptr;
};
