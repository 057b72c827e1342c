/*
 * Switches a panel on and off and restyles the images and texts it cached on waking. The scale and
 * colour helpers share ForEachGraphic, which walks those cached lists and leaves out objects by
 * name. Awake fills the lists once, so graphics added below the panel later are not picked up by
 * it.
 */
#include "frame/BaseUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void BaseUIManager::Show() {
  ShowIng = true;
  LShow();
}

void BaseUIManager::Hide() {
  ShowIng = false;
  LHide();
}

void BaseUIManager::LShow() { gameObject().SetActive(true); }
void BaseUIManager::LHide() { gameObject().SetActive(false); }
void BaseUIManager::Adapt() { rect = GetComponent<engine::RectTransform>(); }

void BaseUIManager::Awake() {
  imagelist = GetComponentsInChildren<engine::Image>(true);
  textlist = GetComponentsInChildren<engine::Text>(true);
  Adapt();
}

// Visits images first, then texts. The exception is matched on the object's name, so several
// objects sharing that name are all left out.
template <class Fn>
void BaseUIManager::ForEachGraphic(const std::string& except, Fn fn) {
  for (engine::Image* image : imagelist)
    if (image->gameObject().name() != except) fn(*image);
  for (engine::Text* text : textlist)
    if (text->gameObject().name() != except) fn(*text);
}

// Nothing in the game waits on these, so `complete` runs once, when the last tween ends.
void BaseUIManager::UIToScaleTween(const glm::vec3& scale, float timer, const std::string& except,
                                   const std::function<void()>& complete) {
  // All tweens get the same duration, so the one created last can stand for the whole group when
  // reporting completion.
  engine::Tween last;
  ForEachGraphic(except, [&](engine::Graphic& g) {
    last = engine::DOScale(g.transform(), scale, timer).SetUpdate(true);
  });
  // If nothing was tweened, because the panel has no graphics or all are excepted, the callback
  // runs at once instead of being lost.
  if (complete) {
    if (last.valid())
      last.OnComplete(complete);
    else
      complete();
  }
}

void BaseUIManager::UIToScale(const glm::vec3& scale, const std::string& except) {
  ForEachGraphic(except, [&](engine::Graphic& g) { g.transform().SetLocalScale(scale); });
}

void BaseUIManager::UIToColorTween(const glm::vec4& color, float timer, const std::string& except,
                                   const std::function<void()>& complete) {
  engine::Tween last;
  ForEachGraphic(except, [&](engine::Graphic& g) {
    engine::Graphic* graphic = &g;
    last = engine::Tweens::To([graphic] { return graphic->color; },
                              [graphic](const glm::vec4& c) { graphic->color = c; }, color, timer)
               .SetTarget(graphic)
               .SetUpdate(true);
  });
  if (complete) {
    if (last.valid())
      last.OnComplete(complete);
    else
      complete();
  }
}

void BaseUIManager::UIToColor(const glm::vec4& color, const std::string& except) {
  ForEachGraphic(except, [&](engine::Graphic& g) { g.color = color; });
}
