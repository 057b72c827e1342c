/*
 * Sets a tab up and moves it between its checked and unchecked looks. A tap gives feedback and
 * reports the tab's type through OnClickCallBack; it changes nothing on the tab itself. The
 * listener is expected to call UnCheck on the old tab and BeCheck on the new one, and these switch
 * the button, pass the target values to Look and show or hide the bound page. Init has to run
 * first, as it finds the parts they use.
 */
#include "screens/MenuBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "services/ClickFeedback.h"
#include "screens/HomePanel.h"
#include "screens/LeaderboardPanel.h"
#include "screens/ShopPanel.h"

namespace {

// Tweens over `time`, or sets the value at once for a time of 0 (the bar's set-up and shows).
template <class Get, class Set>
engine::Tween TweenOrSet(engine::Object* target, Get get, Set set, float end, float time) {
  if (time <= 0.0f) {
    set(end);
    // The empty tween replaces the one the caller has just killed, so nothing goes on changing the
    // value set here.
    return {};
  }
  return engine::Tweens::To(std::move(get), std::move(set), end, time).SetTarget(target);
}

}  // namespace

// A page that is not found leaves bindPanel null, and the tab then changes its look without
// showing anything.
void MenuBtn::BindPanel() {
  switch (BtnType) {
    case MenuPanelBtnType::Shop:
      bindPanel.reset(UIManager::FindPanel<ShopPanel>());
      break;
    case MenuPanelBtnType::Home:
      bindPanel.reset(UIManager::FindPanel<HomePanel>());
      break;
    case MenuPanelBtnType::LeaderBoard:
      bindPanel.reset(UIManager::FindPanel<LeaderboardPanel>());
      break;
    case MenuPanelBtnType::DailyChallenge:
      bindPanel.reset();
      break;
  }
}

void MenuBtn::Init(std::function<void(MenuPanelBtnType)> callback) {
  iconImg.reset(SearchUtils::LFirstOrDefault<engine::Image>(&transform(), "Icon", true));
  titleText.reset(SearchUtils::LFirstOrDefault<engine::Text>(&transform(), "TitleText", true));
  checkImgGroup.reset(GetComponentInChildren<engine::CanvasGroup>(true));
  m_Btn.reset(GetComponent<engine::Button>());
  if (!m_Btn) engine::Log::Error(DebugName() + ": a tab needs a button on its own object");
  BindPanel();
  // Init adds a listener here and one to the button, so it should run once per tab; a second run
  // would make one tap count more than once.
  if (callback) OnClickCallBack.AddListener(std::move(callback));
  // Virtual, so the leaderboard tab's own click runs.
  if (m_Btn) m_Btn->onClick.AddListener([this] { OnBtnClick(); });
}

void MenuBtn::OnBtnClick() {
  ClickFeedback::Pulse(0);
  OnClickCallBack.Invoke(BtnType);
}

// The icon and the title move from wherever they are, so a change that interrupts another carries
// on without a jump, while the checked look restarts from `checkFrom`. Checking a resting tab over
// 0.25 s takes the icon from y 0 to 30 and both alphas from 0 to 1.
void MenuBtn::Look(float iconY, float titleAlpha, float checkFrom, float checkTo, float time) {
  if (iconImg) {
    engine::RectTransform* rect = iconImg->rectTransform();
    iconTween_.Kill();
    if (rect)
      iconTween_ = TweenOrSet(
          iconImg.get(), [rect] { return rect->anchoredPosition().y; },
          [rect](float y) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
          },
          iconY, time);
  }
  if (titleText) {
    engine::Text* text = titleText.get();
    titleTween_.Kill();
    titleTween_ = TweenOrSet(
        text, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, titleAlpha,
        time);
  }
  if (checkImgGroup) {
    engine::CanvasGroup* group = checkImgGroup.get();
    checkImgTween.Kill();
    group->alpha = checkFrom;
    checkImgTween = TweenOrSet(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, checkTo,
        time);
  }
}

void MenuBtn::BeCheck(float time) {
  // The current tab cannot be pressed again, which would otherwise uncheck and recheck it; UnCheck
  // makes it pressable once more.
  if (m_Btn) m_Btn->SetInteractable(false);
  Look(kCheckedIconY, 1.0f, 0.0f, 1.0f, time);
  if (bindPanel) bindPanel->Show();
}

void MenuBtn::UnCheck(float time) {
  if (m_Btn) m_Btn->SetInteractable(true);
  Look(0.0f, 0.0f, 1.0f, 0.0f, time);
  if (bindPanel) bindPanel->Hide();
}
