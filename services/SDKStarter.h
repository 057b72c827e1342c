#pragma once
// Creates the analytics and ad modules when the game scene wakes, before any manager can
// start a level, with the two kinds the scene names. The home screen then waits for
// SDKManager::WhenReady instead of making modules of its own.
#include "engine/core/Component.h"
#include "services/ADSDK.h"
#include "services/DataAnalyticsSDK.h"

class SDKStarter : public engine::Component {
 public:
  // Left unset, both select the development modules.
  DataAnalyticsSDK dataAnalytics = DataAnalyticsSDK::None;
  ADSDK ad = ADSDK::None;

  // Lets documents name the kinds ("Corvane", "MaxAd").
  static void RegisterEnumNames();

  // Wakes before the managers and panels it serves.
  int ExecutionOrder() const override { return -1000; }
  void Reflect(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};
