/*
 * Hands the two kinds read from the scene to SDKManager on waking and, when that throws a
 * std::exception, logs it and releases whatever waits for the SDK.
 */
#include "services/SDKStarter.h"

#include <exception>

#include "engine/assets/EnumNames.h"
#include "engine/core/Log.h"
#include "services/SDKManager.h"

void SDKStarter::RegisterEnumNames() {
  engine::EnumNames::Register<DataAnalyticsSDK>(
      {{"None", DataAnalyticsSDK::None}, {"HV", DataAnalyticsSDK::HV}, {"Corvane", DataAnalyticsSDK::Corvane}});
  engine::EnumNames::Register<ADSDK>({{"None", ADSDK::None}, {"MaxAd", ADSDK::MaxAd}});
}

void SDKStarter::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "dataAnalytics", dataAnalytics);
  engine::Visit(v, "ad", ad);
}

void SDKStarter::Awake() {
  try {
    // No ready action is passed: code that needs the SDK queues itself through WhenReady.
    SDKManager::Instance().Init(dataAnalytics, ad, nullptr);
  } catch (const std::exception& e) {
    // The game runs on without analytics rather than not at all.
    engine::Log::Error(std::string("SDK实例化失败:") + e.what());
    SDKManager::Instance().InitFailed();
  }
}
