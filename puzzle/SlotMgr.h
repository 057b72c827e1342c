#pragma once
// The slot row below the board: where a freed band waits while no open bottle takes its colour,
// and the owner of the end-of-level test.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "frame/ColorType.h"

class LevelMessage;
class Ring;
class Slot;
class Link;

class SlotMgr : public engine::Component {
 public:
  static constexpr float slotOffest = 1.4f;
  // The time an older slot takes to glide to its new place when a slot is added.
  static constexpr float kSlotMoveTime = 0.3f;

  engine::Ref<LevelMessage> levelMessage;
  // The centre of the row, in world space.
  glm::vec3 startPos{0.0f};
  int startSlotCount = 0;
  std::vector<glm::vec3> slotPosList;
  // Reserved slots in reservation order.
  std::vector<Slot*> currentUsedSlotList;
  std::vector<::Link*> currentLinkList;
  // The copies holding a reservation (seated or still on their way), in reservation order.
  std::vector<Ring*> currentRingList;
  engine::Ref<engine::Transform> beRemoveLinkParent;

  // Left to right.
  const std::vector<Slot*>& TotalSlotList() const { return totalSlotList_; }
  engine::Transform* LinkParent() const { return linkParent_.get(); }

  void Init(LevelMessage* message, const glm::vec3& position);
  // One more slot at the right end; the row re-centres on the anchor.
  void AddNewSlot();
  bool IsFull() const;
  // Reserves the leftmost idle slot for `copy` and runs the end-of-level test. Null outside
  // play or when every slot is reserved. The caller seats the copy on the slot.
  Slot* GetSlot(Ring* copy);
  // Loss first (the slots are used up while no bottle is about to change), then win.
  void CheckGameState();
  // The reserved copies of that colour, oldest first, at most `count`; nullopt when no copy holds
  // a reservation. Nothing is removed.
  std::optional<std::vector<Ring*>> ReceiveObjGetSaveDataRing(ColorType colorType, int count) const;
  // add: records `ring` and runs the test. Otherwise drops each of `rings` (their slots must
  // already be cleared) and frees their reservations.
  void AddOrRemoveRing(bool add, Ring* ring, const std::vector<Ring*>& rings);
  // Every reserved copy, oldest first; the row forgets them all. nullopt when there is none.
  std::optional<std::vector<Ring*>> BufferGetRings();
  // Colour -> reserved copies of it, in order of first appearance; nullopt when none.
  std::optional<std::vector<std::pair<ColorType, int>>> GetColorToCount() const;
  bool HasRing(Ring* ring) const;
  // Chain variant: the row's index of a slot, and the slot at an index (errors logged when out).
  std::optional<int> GetSlotIndex(const Slot* slot) const;
  Slot* LinkGetSlot(int index) const;
  bool HasLink(const ::Link* link) const;
  int LinkCount() const { return static_cast<int>(currentLinkList.size()); }
  // A link calls it when its flight into a slot ends; nothing to do.
  void CheckLinkSlotIndex(const ::Link*) {}

  // The local positions of `count` slots centred on the anchor, left to right.
  static std::vector<glm::vec3> SlotPositions(const glm::vec3& centre, int count);

 private:
  Slot* TakeSlot(const glm::vec3& localPosition);
  void RebuildUsedSlots();

  std::vector<Slot*> totalSlotList_;
  engine::Ref<engine::Transform> linkParent_;
};
