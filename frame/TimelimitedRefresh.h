#pragma once
// Cooldown clock over the save file. Moments are stored as absolute instants, so elapsed time
// is right across time-zone and daylight-saving changes.
#include <string>

#include "engine/core/DateTime.h"
#include "frame/Singleton.h"

class TimelimitedRefresh : public Singleton<TimelimitedRefresh> {
 public:
  // The stored moment, or now when the key is absent.
  engine::DateTime GetLastTime(const std::string& key);
  void SaveLastTime(const std::string& key);
  // recoverTime minus the seconds since the stored moment; 0 or less means the cooldown is over.
  double CheckTimelimitedRefresh(const std::string& key, double recoverTime);
  // Whether now is past midnight (local time) of the stored day plus 24 hours.
  bool CheckDailyRefresh(const std::string& key);
};
