/*
 * Gives the scene its access to the level counters and loads the palette, the level path and the
 * reward icons on wake. Awake fetches the counter model, then runs the loads one after another,
 * each wrapped so that a failure ends in the log and the next load still runs. GetRewardSprite
 * answers from the resulting icon list, and OnDestroy lets go of the model.
 */
#include "frame/GlobalModelMgr.h"

#include <exception>
#include <functional>

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "frame/ConfigAssets.h"
#include "frame/GameEnumNames.h"
#include "frame/_GlobalModel.h"

namespace {

// Runs one load and turns a std::exception from it into a logged error. The callers' lambdas
// assign their field only after the loader has returned, so a failed load leaves the field's
// earlier value in place.
void LoadLogged(const char* what, const std::string& path, const std::function<void()>& load) {
  if (path.empty()) return;
  try {
    load();
  } catch (const engine::AssetError& e) {
    // The message begins with the file already.
    engine::Log::Error(std::string("cannot load ") + what + ": " + e.what());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("cannot load ") + what + " from " + path + ": " + e.what());
  }
}

}  // namespace

// Visits the tuning values and the config paths, but not LevelData or globalData, which
// LoadConfiguration fills from those paths.
void GlobalModelMgr::Reflect(engine::FieldVisitor& v) {
  using engine::Visit;
  Visit(v, "pedestalOffset", pedestalOffset);
  Visit(v, "ringMaxLength", ringMaxLength);
  Visit(v, "ringShakeValue", ringShakeValue);
  Visit(v, "ringShakeMaxValue", ringShakeMaxValue);
  Visit(v, "occlusionDetectionTopDownOffset", occlusionDetectionTopDownOffset);
  Visit(v, "pedestalAniOffset", pedestalAniOffset);
  Visit(v, "aniTime1", aniTime1);
  Visit(v, "aniTime2", aniTime2);
  Visit(v, "aniTime3", aniTime3);
  Visit(v, "shape1", shape1);
  Visit(v, "shape2", shape2);
  Visit(v, "shape3", shape3);
  Visit(v, "shakeTime", shakeTime);
  Visit(v, "strength", strength);
  Visit(v, "vibrato", vibrato);
  Visit(v, "dragSpeed", dragSpeed);
  Visit(v, "unLockLeaderboardPanelLevel", unLockLeaderboardPanelLevel);
  Visit(v, "dragFinger", dragFinger);
  Visit(v, "rewardMaps", rewardMaps);
  Visit(v, "globalDataConfig", globalDataConfig);
  Visit(v, "levelDataConfig", levelDataConfig);
  Visit(v, "rewardMapsConfig", rewardMapsConfig);
}

void GlobalModelMgr::Awake() {
  SingletonManager<GlobalModelMgr>::Awake();
  globalModel_ = _GlobalModel::Interface().GetModel<IGlobalModel>();
  LoadConfiguration();
}

void GlobalModelMgr::OnDestroy() {
  SingletonManager<GlobalModelMgr>::OnDestroy();
  // A later scene gets a fresh model that reads the counters again.
  globalModel_.reset();
  _GlobalModel::Reset();
}

void GlobalModelMgr::LoadConfiguration() {
  LoadLogged("the palette", globalDataConfig,
             [this] { globalData = ConfigAssets::LoadPalette(globalDataConfig); });
  LoadLogged("the level path", levelDataConfig,
             [this] { LevelData = ConfigAssets::LoadLevelPath(levelDataConfig); });
  if (rewardMaps.empty())
    LoadLogged("the reward icons", rewardMapsConfig,
               [this] { rewardMaps = ConfigAssets::LoadRewardMaps(rewardMapsConfig); });
}

std::string GlobalModelMgr::GetRewardSprite(RewardType rewardType) const {
  for (const RewardMap& map : rewardMaps)
    if (map.rewardType == rewardType) {
      // The first entry of the type decides: if its Icon is empty the search ends here, and a
      // later entry of the same type is not tried.
      if (!map.Icon.empty()) return map.Icon;
      break;
    }
  engine::Log::Error("传入奖励类型不存在，RewardType：" + GameEnumNames::NameOf(rewardType));
  return {};
}
