#pragma once
// One tab of the home screen's bottom bar. Checking it lifts its icon, fades its title and its
// checked look in, and shows its page; unchecking does the reverse.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "frame/BaseUIManager.h"
#include "screens/MenuPanelBtnType.h"

class MenuBtn : public engine::Component {
 public:
  MenuPanelBtnType BtnType = MenuPanelBtnType::Home;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::CanvasGroup> checkImgGroup;
  engine::Ref<engine::Button> m_Btn;
  engine::Tween checkImgTween;
  // The tab's page, or none (DailyChallenge).
  engine::Ref<BaseUIManager> bindPanel;
  engine::UiEvent<MenuPanelBtnType> OnClickCallBack;

  // The icon's anchored y when checked.
  static constexpr float kCheckedIconY = 30.0f;

  virtual void Init(std::function<void(MenuPanelBtnType)> callback);
  virtual void OnBtnClick();
  virtual void BeCheck(float time);
  virtual void UnCheck(float time);

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "BtnType", BtnType); }

 protected:
  void OnDestroy() override { OnClickCallBack.RemoveAllListeners(); }

 private:
  void Look(float iconY, float titleAlpha, float checkFrom, float checkTo, float time);
  void BindPanel();
  engine::Tween iconTween_;
  engine::Tween titleTween_;
};
