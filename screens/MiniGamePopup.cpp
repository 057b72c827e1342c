/*
 * Fades a pop-up in and out through two canvas groups, one for the backdrop and one for the
 * window. Show activates the object before its fade, and Hide deactivates it after its own. Init
 * has to run first, since it finds the groups and the close button.
 */
#include "screens/MiniGamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frame/SearchUtils.h"
#include "services/ClickFeedback.h"

namespace {

engine::CanvasGroup* GroupOf(engine::Transform* root, const char* name) {
  engine::Transform* t = SearchUtils::LFirstOrDefault<engine::Transform>(root, name, true);
  return t ? t->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

engine::Button* MiniGamePopup::Wire(const char* name, std::function<void()> then) {
  engine::Button* b = SearchUtils::LFirstOrDefault<engine::Button>(&transform(), name, true);
  if (b)
    b->onClick.AddListener([b, then = std::move(then)] {
      ClickFeedback::Full(&b->transform());
      if (then) then();
    });
  return b;
}

void MiniGamePopup::Init() {
  backCanvasGroup.reset(GroupOf(&transform(), "Back"));
  mainCanvasGroup.reset(GroupOf(&transform(), "Popup"));
  closeBtn.reset(Wire("CloseBtn", [this] { Hide(); }));
}

void MiniGamePopup::ClearAlpha() {
  if (backCanvasGroup) backCanvasGroup->alpha = 0.0f;
  if (mainCanvasGroup) mainCanvasGroup->alpha = 0.0f;
}

void MiniGamePopup::Fade(float from, float to, bool thenDeactivate) {
  // A Show during a Hide must stop the old fade, whose end would switch the pop-up off again.
  quence.Kill();
  // The window takes no input while it fades; the end of a fade in turns it back on, and a fade
  // out leaves it off.
  if (mainCanvasGroup) mainCanvasGroup->interactable = false;
  engine::CanvasGroup* back = backCanvasGroup.get();
  engine::CanvasGroup* main = mainCanvasGroup.get();
  quence = engine::Tweens::NewSequence();
  auto fade = [to](engine::CanvasGroup* g, float start) {
    // Starts from the given value, whatever alpha an interrupted fade left behind.
    g->alpha = start;
    return engine::Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, kFadeTime)
        .SetEase(engine::Ease::Linear);
  };
  if (back) quence.Join(fade(back, from));
  if (main) quence.Join(fade(main, from));
  engine::Ref<MiniGamePopup> self(this);
  quence.SetTarget(this).OnComplete([self, thenDeactivate] {
    MiniGamePopup* popup = self.get();
    if (!popup) return;
    if (thenDeactivate)
      popup->gameObject().SetActive(false);
    else if (popup->mainCanvasGroup)
      popup->mainCanvasGroup->interactable = true;
  });
}

void MiniGamePopup::Show() {
  gameObject().SetActive(true);
  Fade(0.0f, 1.0f, false);
}

void MiniGamePopup::Hide() { Fade(1.0f, 0.0f, true); }
