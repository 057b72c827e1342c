/*
 * Plays one toast at a time through tweens that share this component as their target. Show marks
 * the toast busy, resets text, colour and position, and starts the rise and the fades; the end of
 * the rise frees it again.
 */
#include "screens/HintText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kRise = 150.0f;
constexpr float kDuration = 2.0f;
}  // namespace

void HintText::FindText() {
  if (m_Text) return;
  m_Text.reset(GetComponent<engine::Text>());
  // A toast drawn over a backing keeps its label below it.
  if (!m_Text) m_Text.reset(GetComponentInChildren<engine::Text>(true));
}

void HintText::Awake() {
  FindText();
}

void HintText::Show(const std::string& value) {
  // Looked up again here, so Show does not depend on Awake having run.
  FindText();
  engine::Text* text = m_Text.get();
  engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  if (!text || !rect) {
    engine::Log::Error(DebugName() + ": a toast needs a text and a rect transform to show \"" +
                       value + "\"");
    // Leaves before idel_ is cleared, so the toast still counts as free.
    return;
  }
  idel_ = false;
  text->text = value;
  text->color = glm::vec4(1.0f);
  rect->SetAnchoredPosition(glm::vec2(0.0f));

  // Tweens left from an earlier Show would fight over the same values, and their completion would
  // free the toast too early.
  engine::Tweens::Kill(this);
  engine::Tweens::To([rect] { return rect->anchoredPosition().y; },
                     [rect](float y) {
                       rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
                     },
                     kRise, kDuration)
      .SetTarget(this)
      .OnComplete([this] { idel_ = true; });
  // InQuint keeps the text readable for most of the rise: halfway through, alpha is still 1 -
  // 0.5^5, about 0.97.
  engine::Tweens::To([text] { return text->color.a; }, [text](float a) { text->color.a = a; }, 0.0f,
                     kDuration)
      .SetEase(engine::Ease::InQuint)
      .SetTarget(this);
  // The backing, if any, fades with the text.
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 1.0f;
    engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                       0.0f, kDuration)
        .SetEase(engine::Ease::InQuint)
        .SetTarget(this);
  }
}
