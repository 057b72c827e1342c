/*
 * Answers cooldown and day-change questions from one stored moment per key, which SaveLastTime
 * sets to now.
 */
#include "frame/TimelimitedRefresh.h"

#include "engine/core/Clock.h"
#include "frame/DataStorage.h"

engine::DateTime TimelimitedRefresh::GetLastTime(const std::string& key) {
  return DataStorage::GetData_File<engine::DateTime>(key, engine::Clock::Now(), true);
}

void TimelimitedRefresh::SaveLastTime(const std::string& key) {
  DataStorage::SaveData_File<engine::DateTime>(key, engine::Clock::Now(), true);
}

// With recoverTime 300 and 120 seconds gone the result is 180.
double TimelimitedRefresh::CheckTimelimitedRefresh(const std::string& key, double recoverTime) {
  engine::DateTime last = GetLastTime(key);
  return recoverTime - (engine::Clock::Now() - last);
}

// Saved at 15:00, it turns true after the coming midnight.
bool TimelimitedRefresh::CheckDailyRefresh(const std::string& key) {
  engine::DateTime next = GetLastTime(key).LocalMidnight().AddHours(24);
  return engine::Clock::Now() > next;
}
