#pragma once
// The root of one band on the board. Its copy (a RemoveRing, also a Ring) is what flies, sits
// in a slot or the buffer and is counted in a bottle.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/ColorType.h"

namespace engine {
class Transform;
}
class RingAni;
class ReceiveLinkObj;
class Slot;
class RemoveRing;

class Ring : public engine::Component {
 public:
  static constexpr float kBottleFlightTime = 0.4f;
  static constexpr float kSlotFlightTime = 0.3f;
  static constexpr float kTurnTime = 0.3f;
  static constexpr float kArcHeight = 2.5f;
  static constexpr float kParkTurnTime = 0.15f;
  static constexpr float kParkTime = 0.3f;

  ::ColorType ColorType = ::ColorType::Red;
  engine::Ref<::RingAni> ringAni;
  ReceiveLinkObj* receiveLinkObj = nullptr;
  Slot* slot = nullptr;
  RemoveRing* removeRing = nullptr;
  bool ringDeformCompleted = false;
  // Given a seat in a bottle (flying there or seated from the buffer): it needs no other.
  bool seated = false;

  void Reflect(engine::FieldVisitor& v) override;

  Slot* CurrentSlot() const { return currentSlot_; }
  void SetCurrentSlot(Slot* s) { currentSlot_ = s; }

  // Finds the model and gives the band its handles and posts.
  virtual void Init();
  virtual void TakeDown() { ringDeformCompleted = true; }
  void SetColorType(::ColorType colorType);

  // The reservation at a tap: the open bottle of the band's colour with the fewest free seats,
  // else the leftmost free slot. A copy is made invisible at `target`. False: nothing taken.
  bool CheckMoveTarget(const glm::vec3& target);

  // ---- Flights of a copy ----
  void MoveToReceiveObj(ReceiveLinkObj* receiveRingObj, bool isFromToSlot);
  void MoveToSlot();
  void MoveType(engine::Transform* parent, const glm::vec3& endPos, float time, std::function<void()> callBack);
  void MoveToBuffer(const glm::vec3& pos);
  void MoveToReceiveObjFrowBuffer(ReceiveLinkObj* receiveLinkObj);

 private:
  Slot* currentSlot_ = nullptr;
};
