/*
 * Maps each saved type to a tag and to one of three stored forms: integer, real or text. Loads
 * turn an absent or unusable value into the caller's default, while database errors pass through
 * as StoreError. JSON takes an extra step each way: it is dumped to text before the write and
 * parsed by FindJson after the read, which also serves the Load template for record types.
 */
#include "engine/store/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/store/StoreError.h"

namespace engine {

SaveFile::SaveFile(Database& db) : table_(db, "savefile") {}

void SaveFile::SaveBool(std::string_view key, bool value) {
  table_.WriteInteger(key, ValueType::Bool, value ? 1 : 0);
}

bool SaveFile::LoadBool(std::string_view key, bool defaultValue) {
  const auto stored = table_.ReadInteger(key, ValueType::Bool);
  // Bool has its own tag, so a 1 saved by SaveInt does not load as true but yields the default.
  return stored ? *stored != 0 : defaultValue;
}

void SaveFile::SaveInt(std::string_view key, int value) {
  table_.WriteInteger(key, ValueType::Int, value);
}

int SaveFile::LoadInt(std::string_view key, int defaultValue) {
  return table_.ReadInt(key).value_or(defaultValue);
}

void SaveFile::SaveFloat(std::string_view key, float value) {
  table_.WriteReal(key, ValueType::Float, value);
}

float SaveFile::LoadFloat(std::string_view key, float defaultValue) {
  return table_.ReadFloat(key).value_or(defaultValue);
}

// Shares the stored form of SaveFloat but not its tag: a value saved here gives LoadFloat its
// default, even when it would fit a float.
void SaveFile::SaveDouble(std::string_view key, double value) {
  table_.WriteReal(key, ValueType::Double, value);
}

double SaveFile::LoadDouble(std::string_view key, double defaultValue) {
  return table_.ReadReal(key, ValueType::Double).value_or(defaultValue);
}

void SaveFile::SaveString(std::string_view key, std::string_view value) {
  table_.WriteText(key, ValueType::String, value);
}

std::string SaveFile::LoadString(std::string_view key, std::string_view defaultValue) {
  auto stored = table_.ReadText(key, ValueType::String);
  return stored ? std::move(*stored) : std::string(defaultValue);
}

void SaveFile::SaveDateTime(std::string_view key, DateTime value) {
  table_.WriteInteger(key, ValueType::DateTime, value.ToUnixMicros());
}

DateTime SaveFile::LoadDateTime(std::string_view key, DateTime defaultValue) {
  const auto stored = table_.ReadInteger(key, ValueType::DateTime);
  return stored ? DateTime::FromUnixMicros(*stored) : defaultValue;
}

void SaveFile::SaveJson(std::string_view key, const nlohmann::json& value) {
  std::string text;
  try {
    // nlohmann writes NaN and infinity inside a JSON value as null, so they do not throw here; a
    // record that reads such a field back as a number fails in Load and yields its default.
    text = value.dump();
  } catch (const nlohmann::json::exception& e) {
    throw StoreError("Cannot write " + table_.Describe(key) + ": " + e.what());
  }
  table_.WriteText(key, ValueType::Json, text);
}

nlohmann::json SaveFile::LoadJson(std::string_view key, const nlohmann::json& defaultValue) {
  auto stored = FindJson(key);
  return stored ? std::move(*stored) : defaultValue;
}

// Returns nullopt both for an absent key and for text that does not parse, such as a lone "{";
// only the second is logged as an error. The stored row is left as it is.
std::optional<nlohmann::json> SaveFile::FindJson(std::string_view key) {
  const auto text = table_.ReadText(key, ValueType::Json);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    ReportBadRecord(key, e);
    return std::nullopt;
  }
}

// Reports parse failures from FindJson and conversion failures from Load. Unlike WarnOnce, it logs
// on every failed load.
void SaveFile::ReportBadRecord(std::string_view key, const std::exception& e) {
  Log::Error("The " + table_.Describe(key) + " cannot be read: " + e.what() +
             "; the default is used");
}

bool SaveFile::KeyExists(std::string_view key) {
  return table_.Has(key);
}

void SaveFile::DeleteKey(std::string_view key) {
  table_.Delete(key);
}

// Clears the savefile table only; the preferences in the same database stay.
void SaveFile::DeleteAll() {
  table_.DeleteAll();
}

}  // namespace engine
