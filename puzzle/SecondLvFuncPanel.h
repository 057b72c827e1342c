#pragma once
// The purchase popup of a booster: 50 coins or a rewarded video. It fades in over 0.15 s and
// takes input only once the fade has ended. A video purchase stays bound to the booster that
// asked for it, and its reward counts only while that level is still being played.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "frame/ButtonType.h"

class LevelMessage;

class SecondLvFuncPanel : public engine::Component {
 public:
  static constexpr float kPrice = 50.0f;
  static constexpr float kFadeTime = 0.15f;

  engine::Ref<engine::Image> funcTypeIcon;
  engine::Ref<engine::Text> describeText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> shareBtn;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::CanvasGroup> backCanvasGroup;
  engine::Ref<engine::CanvasGroup> mainCanvasGroup;
  engine::Sequence quence;
  engine::UiEvent<> completedCallback;
  // Nothing raises it; kept for the boosters' failure hook.
  engine::UiEvent<> failedCallback;
  ButtonType currentBtnType = ButtonType::AddSlot;

  void Init();
  void Show(ButtonType btnType, std::function<void()> completed, std::function<void()> failed);
  void Hide();
  bool isOpen() const;
  // A video request is on its way: the paying buttons stay off until it ends.
  bool requestRunning() const { return requestRunning_; }

  void OnShareBtnClick();
  void OnAdBtnClick();
  void OnCloseBtnClick();
  void OnBtnClickBase(engine::Transform* tran);

 private:
  // The paying buttons as the coins and the ad module allow now.
  void DecidePayingButtons();
  bool isInit_ = false;
  bool requestRunning_ = false;
  // Counts the openings, so a late answer can tell whether its opening is still on screen.
  int opening_ = 0;
};
