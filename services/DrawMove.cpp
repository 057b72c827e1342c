/*
 * Walks the child "Hand" along the anchored positions of the "Pos" transforms in an endless loop,
 * until a press of mouse button 0 deactivates the object. Awake has to find them before Start
 * fills posList and calls Walk.
 */
#include "services/DrawMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/SearchUtils.h"

void DrawMove::Awake() {
  hand.reset(transform().Find("Hand"));
  if (!hand) engine::Log::Error(DebugName() + ": no child \"Hand\" to walk");
  for (engine::RectTransform* r : SearchUtils::LWhere<engine::RectTransform>(&transform(), "Pos"))
    posTranList.emplace_back(r);
}

void DrawMove::Start() {
  posList.clear();
  for (const auto& r : posTranList)
    if (r) posList.emplace_back(r->anchoredPosition(), 0.0f);
  Walk();
}

void DrawMove::Walk() {
  // Enable(true) before Start finds posList empty and starts no tween; Start does so later.
  if (!hand || posList.empty()) return;
  // Without this, each Enable(true) would add another endless tween on the same hand.
  engine::Tweens::Kill(hand.get());
  engine::DOLocalPath(*hand, posList, moveSpeed, engine::PathType::Linear, 10)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, isPingPong ? engine::LoopType::Yoyo : engine::LoopType::Restart);
}

void DrawMove::Update() {
  if (engine::Input::GetMouseButtonDown(0)) gameObject().SetActive(false);
}

void DrawMove::Enable(bool enable) {
  if (enable) {
    Walk();
    gameObject().SetActive(true);
  } else {
    gameObject().SetActive(false);
  }
}

void DrawMove::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "moveSpeed", moveSpeed);
  engine::Visit(v, "isPingPong", isPingPong);
}
