#pragma once
// A spare win screen: the level's rewards in cells (the path entry's, coins raised by 5, or 5
// coins), claimed once or doubled after a rewarded video. It loads no level.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/BaseUIManager.h"
#include "frame/RewardData.h"
#include "screens/UIRewardItem.h"

class UILevelSuccess : public BaseUIManager {
 public:
  static constexpr float kHideDelay = 0.65f;

  engine::Ref<engine::Button> nextLevelBtn;
  engine::Ref<engine::Button> nextLevelADBtn;
  engine::Ref<engine::Text> levelTitleText;
  int levelMoney = 0;
  std::vector<engine::Ref<UIRewardItem>> uIRewardItems;
  std::vector<RewardData> rewardDatas;

  void LShow() override;
  virtual void NextLevel();
  virtual void NextLevelAD();
  void GetReward(int rate, const std::function<void()>& afterClick = nullptr);

  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OpenSteps();
  void Buttons(bool on);
  engine::DelayedCall hide_;
};
