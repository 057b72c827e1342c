#pragma once
// What the slot row and the hidden buffer know of a chain link (chain/Link, on the floor above):
// its colour and the move to another slot when the row's link order shifts.
#include "engine/core/Component.h"
#include "frame/ColorType.h"

class LinkBase : public engine::Component {
 public:
  ::ColorType ColorType = ::ColorType::Red;

  // The row's link order shifted: the link now belongs on slot `targetIndex` of the row.
  virtual void RefreshSlotIndex(int targetIndex) = 0;
};
