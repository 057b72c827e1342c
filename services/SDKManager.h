#pragma once
// The holder of the one analytics module and the one ad module: every analytics event and
// every rewarded video of the game goes through here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/arch/Unregister.h"

#include "frame/Singleton.h"
#include "services/ADInterface.h"
#include "services/ADSDK.h"
#include "services/DataAnalyticsInterface.h"
#include "services/DataAnalyticsSDK.h"

class SDKManager : public Singleton<SDKManager> {
 public:
  using Action = DataAnalyticsInterface::Action;

  // Reports the frame's level events (LevelStartedEvent, LevelCompletedEvent, LevelFailedEvent)
  // and the ad modules' RewardVideoShownEvent for as long as it lives.
  SDKManager();
  ~SDKManager() override;

  // Empty until Init (tests may install their own).
  std::unique_ptr<DataAnalyticsInterface> dataAnalyticsModule;
  std::unique_ptr<ADInterface> adModule;

  // Makes a new analytics module of `dataAnalytics` (dropping the previous one), makes and sets
  // up the ad module of `ad` unless one exists, then sets up the analytics module, which sends
  // the game-start event and reports ready. Errors (a ready action's too) reach the caller.
  void Init(DataAnalyticsSDK dataAnalytics, ADSDK ad, Action readyAction);

  // The game's analytics events, each to the current module. Without a module the event is
  // dropped with a warning; a module that throws is logged and never stops the caller.
  void LevelStarted(int level);
  void LevelCompleted(int level);
  // A lost level, with the mission type and name "Level" and no reason.
  void LevelFailed(int level);
  void RewardVideoShow(const std::string& placement, std::optional<int> level);

  // Whether the current analytics module has reported ready since it was made.
  bool IsReady() const { return ready_; }
  // Runs `action` now when the analytics module is ready, else once it reports ready.
  void WhenReady(Action action);
  // After a failed Init: runs what waits for the SDK, so the game sets itself up without it.
  void InitFailed();

  // The ad module's answer; false without a module.
  bool IsRewardedAdReady();
  // Asks the ad module for a video. `callBack` runs exactly once: true when the reward is
  // earned, false when it is not (closed, failed, unavailable, no ad module, the module threw).
  void ShowRewardVideo(ADInterface::RewardCallback callBack, const std::string& placement);

 private:
  void OnReady(const Action& readyAction);

  // Runs `send` on the module, or warns that `what` found none.
  template <class Fn>
  void Report(const std::string& what, Fn send);

  bool ready_ = false;
  std::vector<Action> waiting_;
  std::vector<engine::Unregister> listening_;
};
