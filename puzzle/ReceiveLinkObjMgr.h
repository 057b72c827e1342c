#pragma once
// The bottle row: its places, the colour queue of the bottles and the rules other pieces ask it
// for (which bottle a freed band goes to, whether the row blocks the loss test).
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/ColorType.h"

class LevelMessage;
class ReceiveObjPos;
class ReceiveLinkObj;

class ReceiveLinkObjMgr : public engine::Component {
 public:
  static constexpr float receiveObjOffest = 3.5f;
  static constexpr float kPlaceMoveTime = 0.3f;

  engine::Ref<LevelMessage> levelMessage;
  glm::vec3 startPos{0.0f};
  std::vector<glm::vec3> posList;
  // The colours still to come, one per bottle, head first.
  std::vector<ColorType> colorList;
  // The row, left to right.
  std::vector<ReceiveObjPos*> totalReceiveObjPosList;
  // The open places: those open at the start, then each unlocked one in unlock order.
  std::vector<ReceiveObjPos*> currentReceiveObjPosList;
  // Bottles still to fill.
  int currentCount = 0;

  glm::vec3 StartCreatePos() const { return {startPos.x - 15.0f, startPos.y, startPos.z}; }

  void Init(LevelMessage* message, const glm::vec3& position);
  std::optional<ColorType> GetColorType();
  std::optional<ColorType> GetColorTypeToSlot();
  ReceiveLinkObj* CheckHasMatchReceiveObj(ColorType colorType);
  bool IsAllObjNoFull() const;
  bool HasLockReceiveObj() const;
  void UnlockReceiveObj();
  void AddReceiveObjPos(ReceiveObjPos* place);
  void SortReceoveObjPos(ReceiveObjPos* place);
  void GetPos(int count);
  ReceiveObjPos* CreateReceiveObjPos(const glm::vec3& pos);
  std::vector<ColorType> GetCurrentColotTypes() const;
  void UpdateCurrentCount() { --currentCount; }
  float GetColorsCount() const { return static_cast<float>(currentCount); }

  bool IsOpen(const ReceiveObjPos* place) const;
  bool InRow(const ReceiveObjPos* place) const;

 private:
  // Removes the first occurrence of `c` from the queue and returns it.
  ColorType Take(ColorType c);
};
