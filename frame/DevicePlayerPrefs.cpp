/*
 * Implements the preference interface by forwarding each call unchanged to the engine's preference
 * store. Keys get no scene prefix, so they name the same entries as DataStorage's shared
 * preference keys.
 */
#include "frame/DevicePlayerPrefs.h"

#include "engine/store/PlayerStore.h"

namespace {
// Fetched again for each call, so no reference to a store is held between calls.
engine::PrefStore& Prefs() {
  return engine::PlayerStore::Current().prefs();
}
}  // namespace

int DevicePlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Prefs().GetInt(key, defaultValue);
}
void DevicePlayerPrefs::SetInt(const std::string& key, int value) {
  Prefs().SetInt(key, value);
}
void DevicePlayerPrefs::SetFloat(const std::string& key, float value) {
  Prefs().SetFloat(key, value);
}
float DevicePlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Prefs().GetFloat(key, defaultValue);
}
void DevicePlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Prefs().SetString(key, value);
}
std::string DevicePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs().GetString(key, defaultValue);
}
bool DevicePlayerPrefs::HasKey(const std::string& key) {
  return Prefs().HasKey(key);
}
void DevicePlayerPrefs::DeleteKey(const std::string& key) {
  Prefs().DeleteKey(key);
}
// DataStorage keeps its preferences in this same store, so they are cleared too.
void DevicePlayerPrefs::DeleteAll() {
  Prefs().DeleteAll();
}
