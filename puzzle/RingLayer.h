#pragma once
// One layer of bands below the RingManager; asks for the next layer when it is down to two.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/RemoveRingEvent.h"

class Ring;
class RingManager;

class RingLayer : public engine::Component {
 public:
  std::vector<Ring*> rings;
  engine::Ref<::RingManager> ringManager;

  void Init(::RingManager* manager);
  void RemoveRing(const RemoveRingEvent& e);
};
