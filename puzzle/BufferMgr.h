#pragma once
// The hidden store for band copies cleared out of the slot row (booster or rescue). A bottle
// that arrives takes up to three parked copies of its colour at once.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "frame/ColorType.h"

class LevelMessage;
class Ring;
class LinkBase;

class BufferMgr : public engine::Component {
 public:
  static constexpr int kMaxTakeCount = 3;

  engine::Ref<LevelMessage> levelMessage;
  engine::Ref<engine::Transform> storePoint;
  // Parked links in parking order; nothing parks links yet.
  std::vector<::LinkBase*> links;
  // Parked copies in parking order. Hidden, but still in use: never handed out by their pool.
  std::vector<Ring*> rings;

  void Init(LevelMessage* message, engine::Transform* storePoint);
  // Parks every copy that holds a slot reservation (also those still on their way), then runs
  // the end-of-level test, so a level left with an empty board and empty slots ends here.
  void CollectSlotRings();
  // Up to three parked copies of that colour, oldest first, taken out of the buffer; nullopt
  // when nothing at all is parked.
  std::optional<std::vector<Ring*>> ReceiveObjGetSaveDataRing(ColorType colorType);
  void RemoveRings(const std::vector<Ring*>& taken);
  // The link twins: up to three parked links of that colour, oldest first, taken out; nullopt
  // when no link is parked at all.
  std::optional<std::vector<::LinkBase*>> ReceiveObjGetSaveDataLink(ColorType colorType);
  void RemoveLinks(const std::vector<::LinkBase*>& taken);
};
