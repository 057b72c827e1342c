#pragma once
// One reward cell of the spare win screen: the reward's icon and its count.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/RewardData.h"
#include "frame/RewardMap.h"
#include "frame/RewardType.h"

class UIRewardItem : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  RewardType rewardType = RewardType::None;
  engine::Ref<engine::Text> rewardCountText;
  engine::Ref<engine::RectTransform> iconRectTransform;

  // Finds "Icon" and "Text_Value"; also when the cell wakes.
  void Init();
  void SetReward(const RewardData& rewardData);
  void SetReward(const RewardData& rewardData, const RewardMap* rewardMap);
  // A coin cell pays `count` coins flying from the cell; other kinds pay nothing here.
  void GetReward(int count, const std::function<void()>& action = nullptr);

 protected:
  void Awake() override { Init(); }

 private:
  void SetCount(const RewardData& rewardData);
};
