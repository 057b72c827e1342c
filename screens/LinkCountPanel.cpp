/*
 * Keeps the running link total and mirrors it in the text. InitCount and UpdateCount each set the
 * component up on first use, so neither relies on an earlier call.
 */
#include "screens/LinkCountPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

void LinkCountPanel::Init() {
  isInit = true;
  linkCountText.reset(GetComponentInChildren<engine::Text>(true));
  if (linkCountText)
    startScale = linkCountText->transform().localScale();
  else
    engine::Log::Error(DebugName() + ": no text on the link counter or below it");
}

void LinkCountPanel::InitCount() {
  if (!isInit) Init();
  gameObject().SetActive(true);
  totalCount = 0;
  if (linkCountText) linkCountText->text = "0";
}

void LinkCountPanel::UpdateCount(int count) {
  if (!isInit) Init();
  totalCount += count;
  if (linkCountText) {
    engine::Text& text = *linkCountText;
    if (count < 0) {
      pulse_.Kill();
      // Back to the rest scale first, so a second take during a pulse does not start from an
      // enlarged number. A rest scale of 1 grows to 1.2 and returns, 0.3 s in all.
      text.transform().SetLocalScale(startScale);
      const glm::vec3 rest = startScale;
      engine::Transform* t = &text.transform();
      pulse_ =
          engine::DOScale(text.transform(), startScale * 1.2f, 0.15f).OnComplete([this, t, rest] {
            pulse_ = engine::DOScale(*t, rest, 0.15f);
          });
    }
    text.text = std::to_string(totalCount);
  }
  if (totalCount <= 0) gameObject().SetActive(false);
}
