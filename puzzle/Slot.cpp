/*
 * Looks up a slot's child transforms and glides the slot along the row.
 */
#include "puzzle/Slot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "puzzle/Ring.h"

// SlotMgr calls this each time it takes a slot from the pool, so the references are found anew for
// that object.
void Slot::Init() {
  Pillar.reset(SearchUtils::LFirstOrDefault<engine::Transform>(&transform(), "Pillar"));
  LinkPos.reset(SearchUtils::LFirstOrDefault<engine::Transform>(&transform(), NameCode::ObjLinkPos));
}

void Slot::Move(const glm::vec3& endPos, float time) {
  engine::Tweens::Kill(&transform());
  engine::DOLocalMove(transform(), endPos, time).SetEase(engine::Ease::Linear);
}
