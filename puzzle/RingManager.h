#pragma once
// Holds the level's bands, layer by layer (its direct children are the layers).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Ring;
class RingLayer;

class RingManager : public engine::Component {
 public:
  // Depth-first hierarchy order: the order band colours are handed out in.
  std::vector<engine::Ref<Ring>> rings;
  std::vector<RingLayer*> ringLayers;
  int currentLayer = 0;
  int showMaxLayer = 3;

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "showMaxLayer", showMaxLayer); }

  int TotalRingCount() const { return totalRingCount_; }
  void SetTotalRingCount(int count) { totalRingCount_ = count; }

  void StartInitRing();
  void ShowNextLayer();
  bool HasSameColorRing() const { return false; }
  void AddRing(Ring* ring);
  void RemoveRing(Ring* ring);

 private:
  int totalRingCount_ = 0;
};
