/*
 * Turns the kind a scene names into a new module owned by the caller, asking the override first
 * and falling back to the development module for a kind without a case of its own.
 */
#include "services/SDKFactory.h"

#include "services/CorvaneModule.h"
#include "services/DevelopADMoudle.h"
#include "services/DevelopMoudle.h"
#include "services/HaverlyQuillModule.h"
#include "services/MaxMoudle.h"

std::unique_ptr<DataAnalyticsInterface> SDKFactory::CreateDataAnalytics(DataAnalyticsSDK kind) {
  // An override that returns null declines the kind, and the normal choice below is made.
  if (dataAnalyticsOverride)
    if (auto module = dataAnalyticsOverride(kind)) return module;
  switch (kind) {
    case DataAnalyticsSDK::Corvane:
      return std::make_unique<CorvaneModule>();
    case DataAnalyticsSDK::HV:
      return std::make_unique<HaverlyQuillModule>();
    case DataAnalyticsSDK::None:
      break;
  }
  return std::make_unique<DevelopMoudle>();
}

std::unique_ptr<ADInterface> SDKFactory::CreateAD(ADSDK kind) {
  if (adOverride)
    if (auto module = adOverride(kind)) return module;
  if (kind == ADSDK::MaxAd) return std::make_unique<MaxMoudle>();
  return std::make_unique<DevelopADMoudle>();
}
