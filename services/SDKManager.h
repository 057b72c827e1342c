#pragma once
#include <memory>

#include "frame/Singleton.h"
#include "services/ADInterface.h"
#include "services/DataAnalyticsInterface.h"

// The holder of the analytics module: the only way to send analytics.
class SDKManager : public Singleton<SDKManager> {
 public:
  std::unique_ptr<DataAnalyticsInterface> dataAnalyticsModule;
  // Rewarded videos; null until a module is installed.
  std::unique_ptr<ADInterface> adModule;
};
