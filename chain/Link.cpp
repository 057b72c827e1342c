#include "chain/Link.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GameEnumNames.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"

void Link::Reflect(engine::FieldVisitor& v) {
  GameEnumNames::Register();
  engine::Visit(v, "ColorType", ColorType);
}

// Kept small on purpose: the slots change hands at once and the link glides straight to its new
// seat in one linear move, in place of the slot-by-slot somersault hops. The row only needs the
// bookkeeping to be right the moment the order shifts.
void Link::RefreshSlotIndex(int targetIndex) {
  if (!CurrentSlot) {
    engine::Log::Error("当前槽位为空");
    return;
  }
  SlotMgr* row = levelMessage ? levelMessage->SlotMgr() : nullptr;
  if (!row) {
    engine::Log::Error(gameObject().Path() + ": the link has no slot row to move along");
    return;
  }
  TargetSlotIndex = targetIndex;
  Slot* target = row->LinkGetSlot(targetIndex);  // out of the row: logged there, the link stays
  if (!target) return;
  Slot* current = CurrentSlot.get();
  if (current != target) {
    if (current->Link == this) {
      current->Link.reset();
    } else if (current->Link && !row->HasLink(current->Link.get())) {
      engine::Log::Error("不存在该Link");
      return;
    }
  }
  CurrentSlot.reset(target);
  target->Link.reset(this);

  engine::Transform& t = transform();
  engine::Tweens::Kill(&t);
  t.SetParent(&target->transform(), true);
  const glm::vec3 seat = target->LinkPos ? target->LinkPos->localPosition() : glm::vec3(0.0f);
  engine::DOLocalMove(t, seat, kReplaceSlotTime).SetEase(engine::Ease::Linear);
}
