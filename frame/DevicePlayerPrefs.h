#pragma once
// The preference-store service over the device's store: each call goes to the store of the
// current runtime (a SetupError when none is installed).
#include "frame/IPlayerPrefs.h"

class DevicePlayerPrefs : public IPlayerPrefs {
 public:
  int GetInt(const std::string& key, int defaultValue) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  void SetString(const std::string& key, const std::string& value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Every write is already committed, so there is nothing left to save.
  void Save() override {}
};
