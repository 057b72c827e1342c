#pragma once
// The flying copy of a band. Made invisible at the tap, released when its band has slid off.
#include "frame/IPoolInit.h"
#include "puzzle/Ring.h"

class RemoveRing : public Ring, public IPoolInit {
 public:
  void Init() override;
  void TakeDown() override;
  void SetMoveTarget(ReceiveLinkObj* receiveLinkObj, Slot* slot);

  // A copy comes back fresh: no destination, not released, not parked.
  void InitToPool() override;
  // Parked in the buffer the copy is hidden but still in use: the pool must not hand it out.
  bool IsHeldOutOfPool() const override { return parked_; }
  void SetParked(bool parked) { parked_ = parked; }

 private:
  bool parked_ = false;
};
