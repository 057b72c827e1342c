/*
 * Shows a line of text by scaling its object in two steps, with isShow deciding whether Show or
 * Hide has any scaling to do. Show may start a timer that calls Hide; if the tip is closed by
 * then, that call returns at once.
 */
#include "screens/TipsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kStep = 0.15f;
constexpr float kPop = 1.1f;
constexpr float kAutoHideDelay = 1.0f;
}  // namespace

void TipsPanel::FindText() {
  if (!m_TipsText) m_TipsText.reset(GetComponentInChildren<engine::Text>(true));
}

void TipsPanel::Show(const std::string& tipText, bool autoHide) {
  FindText();
  if (m_TipsText)
    m_TipsText->text = tipText;
  else
    engine::Log::Error(DebugName() + ": no text to show \"" + tipText + "\"");
  // For a tip already shown, autoHide is not read and a running timer is not restarted.
  if (isShow) return;
  isShow = true;
  engine::Tweens::Kill(&transform());
  engine::DOScale(transform(), kPop, kStep).OnComplete([this, autoHide] {
    engine::DOScale(transform(), 1.0f, kStep);
    // The wait begins when the first pop ends: at normal speed Hide starts 0.15 + 1 = 1.15 s after
    // Show, and the tip reaches scale 0 at 1.45 s.
    if (autoHide) {
      autoHideTween.Kill();
      autoHideTween = engine::Tweens::DelayedCall(
                          kAutoHideDelay, [this] { Hide(); }, true)
                          .SetTarget(this);
    }
  });
}

void TipsPanel::Hide() {
  if (!isShow) return;
  isShow = false;
  engine::Tweens::Kill(&transform());
  engine::DOScale(transform(), kPop, kStep).OnComplete([this] {
    engine::DOScale(transform(), 0.0f, kStep);
  });
}
