#pragma once
// A spare loss screen: continue for 150 coins or a rewarded video, or give up (its button shows
// 1.5 s after the screen). A paid continue clears the slots into the buffer, as the rescue
// does, so that play goes on from a level that is not lost at once again.
#include "engine/arch/Unregister.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/BaseUIManager.h"

class UILevelFail : public BaseUIManager, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr int kContinuePrice = 150;
  static constexpr float kGiveUpDelay = 1.5f;

  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Button> giveupBtn;
  engine::Ref<engine::Text> msg;
  engine::Ref<engine::RectTransform> uiElement;
  engine::DelayedCall giveUpTween;

  void LShow() override;
  void LHide() override;
  virtual void Restart();
  void GiveUp();
  void OnPayBtnClick();
  void OnAdBtnClick();

  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData&) override {}
  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Continue();
  void AllButtons(bool on);
  engine::Unregister adLoaded_;
  engine::Unregister money_;
};
