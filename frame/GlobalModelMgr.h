#pragma once
// The scene holder of the level counters, the board's tuning values, the palette, the level path
// and the reward icons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/GlobalData.h"
#include "frame/IGlobalModel.h"
#include "frame/MainPanelLevelData.h"
#include "frame/RewardMap.h"
#include "frame/RewardType.h"
#include "frame/SingletonManager.h"

class GlobalModelMgr : public SingletonManager<GlobalModelMgr> {
 public:
  static constexpr const char* kDefaultGlobalDataConfig = "config/palette.json";
  static constexpr const char* kDefaultLevelDataConfig = "config/levelpath.json";
  static constexpr const char* kDefaultRewardMapsConfig = "config/rewards.json";

  float pedestalOffset = 0.055f;
  float ringMaxLength = 6.0f;
  float ringShakeValue = 10.0f;
  float ringShakeMaxValue = 30.0f;
  float occlusionDetectionTopDownOffset = 0.1f;
  float pedestalAniOffset = 0.1f;
  float aniTime1 = 0.1f;
  float aniTime2 = 0.1f;
  float aniTime3 = 0.1f;
  float shape1 = 0.1f;
  float shape2 = 0.1f;
  float shape3 = 0.1f;
  float shakeTime = 0.1f;
  float strength = 1.0f;
  int vibrato = 10;
  float dragSpeed = 0.1f;
  int unLockLeaderboardPanelLevel = 4;
  engine::Ref<engine::GameObject> dragFinger;
  std::vector<RewardMap> rewardMaps;
  // Loaded on wake from the files below; empty when a file is not given or could not be loaded.
  std::shared_ptr<MainPanelLevelData> LevelData;
  std::shared_ptr<::GlobalData> globalData;

  // Where the assets come from; an empty path loads nothing and leaves the field as it is.
  std::string globalDataConfig = kDefaultGlobalDataConfig;
  std::string levelDataConfig = kDefaultLevelDataConfig;
  // Read only when the scene lists no rewardMaps of its own.
  std::string rewardMapsConfig = kDefaultRewardMapsConfig;

  int ExecutionOrder() const override { return -800; }
  void Reflect(engine::FieldVisitor& v) override;

  IGlobalModel& GlobalModel() const { return *globalModel_; }
  void ClearLevelData(bool isClearAll) { globalModel_->DataReset(isClearAll); }
  const std::shared_ptr<::GlobalData>& GlobalData() const { return globalData; }

  // The icon of the first entry of that type; empty, with an error logged, when there is no
  // entry or it has no icon.
  std::string GetRewardSprite(RewardType rewardType) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A fault is logged with the file and leaves that asset out; the scene carries on without it.
  void LoadConfiguration();

  std::shared_ptr<IGlobalModel> globalModel_;
};
