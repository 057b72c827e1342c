#pragma once
// Makes the analytics and ad modules from the kinds a scene names.
#include <functional>
#include <memory>

#include "frame/Singleton.h"
#include "services/ADInterface.h"
#include "services/ADSDK.h"
#include "services/DataAnalyticsInterface.h"
#include "services/DataAnalyticsSDK.h"

class SDKFactory : public Singleton<SDKFactory> {
 public:
  using DataAnalyticsMaker = std::function<std::unique_ptr<DataAnalyticsInterface>(DataAnalyticsSDK)>;
  using ADMaker = std::function<std::unique_ptr<ADInterface>(ADSDK)>;

  // Corvane: CorvaneModule, HV: HaverlyQuillModule, anything else: DevelopMoudle. New every call.
  std::unique_ptr<DataAnalyticsInterface> CreateDataAnalytics(DataAnalyticsSDK kind);
  // MaxAd: MaxMoudle, anything else: DevelopADMoudle. New every call.
  std::unique_ptr<ADInterface> CreateAD(ADSDK kind);

  // When set, these make the modules instead, whatever kind the scene asks for: tests put the
  // development modules or their fakes here so that a shipped scene writes no files and shows
  // no videos.
  DataAnalyticsMaker dataAnalyticsOverride;
  ADMaker adOverride;

 private:
  friend class Singleton<SDKFactory>;
  SDKFactory() = default;
};
