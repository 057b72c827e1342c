/*
 * Listens on the global event bus and passes level and video events to the current analytics
 * module, keeping that module's exceptions away from the game. Init creates the modules, and the
 * analytics module then calls back into OnReady, which sets ready_ and runs what WhenReady has
 * queued. Events do not wait for that: Report checks for a module, not for ready_. Videos go to
 * the ad module with a callback wrapped to run once.
 */
#include "services/SDKManager.h"

#include <exception>

#include "engine/arch/TypeEventSystem.h"
#include "engine/core/Log.h"
#include "frame/LevelCompletedEvent.h"
#include "frame/LevelFailedEvent.h"
#include "frame/LevelStartedEvent.h"
#include "services/RewardVideoShownEvent.h"
#include "services/RewardOnce.h"
#include "services/SDKFactory.h"

SDKManager::SDKManager() {
  auto& bus = engine::TypeEventSystem::Global();
  listening_.push_back(bus.Register<LevelStartedEvent>([this](const LevelStartedEvent& e) { LevelStarted(e.level); }));
  listening_.push_back(
      bus.Register<LevelCompletedEvent>([this](const LevelCompletedEvent& e) { LevelCompleted(e.level); }));
  listening_.push_back(bus.Register<LevelFailedEvent>([this](const LevelFailedEvent& e) { LevelFailed(e.level); }));
  listening_.push_back(bus.Register<RewardVideoShownEvent>(
      [this](const RewardVideoShownEvent& e) { RewardVideoShow(e.placement, e.level); }));
}

// The handlers capture this, so they have to leave the bus before the object is gone.
SDKManager::~SDKManager() {
  for (engine::Unregister& handler : listening_) handler.UnRegister();
}

template <class Fn>
void SDKManager::Report(const std::string& what, Fn send) {
  if (!dataAnalyticsModule) {
    engine::Log::Warning(what + " before the analytics module was created");
    return;
  }
  try {
    send(*dataAnalyticsModule);
  } catch (const std::exception& e) {
    engine::Log::Error(what + " event: " + e.what());
  } catch (...) {
    engine::Log::Error(what + " event: an exception that is not a std::exception");
  }
}

void SDKManager::LevelStarted(int level) {
  Report("level started", [level](DataAnalyticsInterface& m) { m.NotifyLevelStarted(level, nullptr); });
}

void SDKManager::LevelCompleted(int level) {
  Report("level completed", [level](DataAnalyticsInterface& m) { m.NotifyLevelCompleted(level, nullptr); });
}

void SDKManager::LevelFailed(int level) {
  Report("level failed", [level](DataAnalyticsInterface& m) { m.LevelFail(level, "Level", "Level", ""); });
}

void SDKManager::RewardVideoShow(const std::string& placement, std::optional<int> level) {
  // placement can be captured by reference because Report calls the lambda before it returns.
  Report("rewarded video " + placement + " shown",
         [&placement, level](DataAnalyticsInterface& m) { m.RewardVideoShow(placement, level); });
}

void SDKManager::Init(DataAnalyticsSDK dataAnalytics, ADSDK ad, Action readyAction) {
  // After another Init, WhenReady queues again until the new module reports; actions already
  // waiting stay queued for it.
  ready_ = false;
  dataAnalyticsModule = SDKFactory::Instance().CreateDataAnalytics(dataAnalytics);
  if (!adModule) {
    adModule = SDKFactory::Instance().CreateAD(ad);
    adModule->Init();
  }
  // The module reports ready through this; a module replaced later must not mark the new one.
  DataAnalyticsInterface* module = dataAnalyticsModule.get();
  // The captured module pointer is only compared here, not dereferenced, so the callback does not
  // need that module to be alive.
  module->Init([this, module, readyAction] {
    if (dataAnalyticsModule.get() == module) OnReady(readyAction);
  });
}

void SDKManager::OnReady(const Action& readyAction) {
  // Only the first report after an Init counts. If InitFailed has already run, a late report ends
  // here too and its readyAction is not called.
  if (ready_) return;
  ready_ = true;
  if (readyAction) readyAction();
  // The queue is moved out before it runs, so an action that calls Init and then WhenReady can add
  // to waiting_ without disturbing the loop below.
  std::vector<Action> waiting = std::move(waiting_);
  waiting_.clear();
  for (const Action& action : waiting)
    if (action) action();
}

// This sets ready_ as well, so IsReady turns true and later WhenReady calls run at once, though no
// module has reported.
void SDKManager::InitFailed() {
  // The game runs on without the SDK: whatever waited for it is set up now.
  OnReady(nullptr);
}

void SDKManager::WhenReady(Action action) {
  if (!action) return;
  if (ready_)
    action();
  else
    waiting_.push_back(std::move(action));
}

bool SDKManager::IsRewardedAdReady() { return adModule && adModule->IsRewardedAdReady(); }

void SDKManager::ShowRewardVideo(ADInterface::RewardCallback callBack, const std::string& placement) {
  // The module and the failure paths below share this wrapper, so a module that answers and then
  // throws still gives the caller one result.
  ADInterface::RewardCallback once = RewardOnce(std::move(callBack));
  if (!adModule) {
    engine::Log::Warning("rewarded video " + placement + " asked for before the ad module was created");
    once(false);
    return;
  }
  try {
    adModule->ShowRewardVideo(once, placement);
  } catch (const std::exception& e) {
    engine::Log::Error("rewarded video " + placement + ": " + e.what());
    once(false);
  } catch (...) {
    engine::Log::Error("rewarded video " + placement + ": an exception that is not a std::exception");
    once(false);
  }
}
