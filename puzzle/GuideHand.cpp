#include "puzzle/GuideHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void GuideHand::Hide(float time) {
  engine::Runtime::Current().scheduler().Invoke(
      time, [this] { gameObject().SetActive(false); }, engine::TimeKind::Unscaled, this);
}
