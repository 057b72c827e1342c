/*
 * Declares an abstract store of ints, floats and strings under string keys, so callers need not
 * know what backs it. Each getter takes its fallback from the caller, and Save is a call separate
 * from the setters.
 */
#pragma once
// The preference store as a replaceable service.
#include <string>

class IPlayerPrefs {
 public:
  virtual ~IPlayerPrefs() = default;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;
};
