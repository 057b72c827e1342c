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
class LinkBase;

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
  std::vector<::LinkBase*> currentLinkList;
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
  bool HasLink(const ::LinkBase* link) const;
  int LinkCount() const { return static_cast<int>(currentLinkList.size()); }
  // A link calls it when its flight into a slot ends; nothing to do.
  void CheckLinkSlotIndex(const ::LinkBase*) {}
  // Reserves a slot for a link and seats it after the last seated link of its colour; the links
  // to its right are sent one slot on. Null outside play, when every slot is reserved or when
  // the link is seated already. The caller seats the link on the returned slot.
  Slot* GetSlot(::LinkBase* link);
  // Sends every seated link from `index` on to the slot matching its place in the link list.
  void RefreshLinkToSlot(int index);
  // add: seats `link` at the end and runs the test. Otherwise drops each of `links` (their slots
  // must already be cleared) and closes the gaps.
  void AddOrRemoveLink(bool add, ::LinkBase* link, const std::vector<::LinkBase*>& links);
  // Every seated link, left to right; the row forgets them all. nullopt when there is none.
  std::optional<std::vector<::LinkBase*>> BufferGetLinks();
  // The seated links of that colour, left to right, at most `count`; nullopt when none is seated.
  std::optional<std::vector<::LinkBase*>> ReceiveObjGetSaveDataLink(ColorType colorType, int count) const;

  // The local positions of `count` slots centred on the anchor, left to right.
  static std::vector<glm::vec3> SlotPositions(const glm::vec3& centre, int count);

 private:
  Slot* TakeSlot(const glm::vec3& localPosition);
  // Steps shared by both reservations: refused outside play or when full, else the leftmost idle
  // slot joins the reserved list. False when refused.
  bool ReserveIdleSlot(bool logAdd);
  void RebuildUsedSlots();
  // After links closed a gap the held slots are no longer the reserved ones: reserve exactly the
  // held slots again, left to right, the order the link list maps onto.
  void ReserveHeldSlotsInRowOrder();

  std::vector<Slot*> totalSlotList_;
  engine::Ref<engine::Transform> linkParent_;
};
