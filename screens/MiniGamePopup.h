#pragma once
// The shared shape of the main menu's popups: a backdrop "Back" and the content "Popup", each
// with a canvas group, faded in and out together over 0.15 s, and a close button. The content
// takes input only once fully shown.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class MiniGamePopup : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.15f;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::CanvasGroup> backCanvasGroup;
  engine::Ref<engine::CanvasGroup> mainCanvasGroup;
  engine::Sequence quence;

  virtual void Init();
  void Show();
  void Hide();

 protected:
  // The click feedback, then `then`, on a button below the popup found by name.
  engine::Button* Wire(const char* name, std::function<void()> then);
  // Both groups' alpha to 0, as set-up leaves them when the popup starts unseen.
  void ClearAlpha();

 private:
  void Fade(float from, float to, bool thenDeactivate);
};
