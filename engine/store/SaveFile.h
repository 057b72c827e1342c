#pragma once
// The typed save file: bool, int, float, double, string, date-time and JSON values (JSON
// carries the lists of records) under string keys, in the database's savefile table. Each
// value keeps its type, so reading it as another type yields the default with one warning.
// Every Save is committed before it returns.
//
// Save/Load<T> pick the typed call from T; any other class type with nlohmann to_json and
// from_json (a record, a vector of records) goes through JSON:
//   file.Save(key, std::vector<LeagueRow>{...});
//   auto rows = file.Load(key, std::vector<LeagueRow>{});
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueTable.h"
#include "engine/store/StoreError.h"

namespace engine {

class SaveFile {
 public:
  // The database must outlive the save file.
  explicit SaveFile(Database& db);

  void SaveBool(std::string_view key, bool value);
  bool LoadBool(std::string_view key, bool defaultValue);
  void SaveInt(std::string_view key, int value);
  int LoadInt(std::string_view key, int defaultValue);
  // Floats and doubles throw StoreError for NaN, which the database cannot hold.
  void SaveFloat(std::string_view key, float value);
  float LoadFloat(std::string_view key, float defaultValue);
  void SaveDouble(std::string_view key, double value);
  double LoadDouble(std::string_view key, double defaultValue);
  void SaveString(std::string_view key, std::string_view value);
  std::string LoadString(std::string_view key, std::string_view defaultValue);
  void SaveDateTime(std::string_view key, DateTime value);
  DateTime LoadDateTime(std::string_view key, DateTime defaultValue);
  // Throws StoreError when the JSON cannot be written (a string that is not UTF-8).
  void SaveJson(std::string_view key, const nlohmann::json& value);
  // A stored text that does not parse is logged as an error and yields the default.
  nlohmann::json LoadJson(std::string_view key, const nlohmann::json& defaultValue);

  template <class T>
  void Save(std::string_view key, const T& value);
  template <class T>
  T Load(std::string_view key, const T& defaultValue);
  std::string Load(std::string_view key, const char* defaultValue) {
    return LoadString(key, defaultValue);
  }

  bool KeyExists(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  std::optional<nlohmann::json> FindJson(std::string_view key);
  void ReportBadRecord(std::string_view key, const std::exception& e);

  KeyValueTable table_;
};

template <class T>
void SaveFile::Save(std::string_view key, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    SaveBool(key, value);
  } else if constexpr (std::is_same_v<T, int>) {
    SaveInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    SaveFloat(key, value);
  } else if constexpr (std::is_same_v<T, double>) {
    SaveDouble(key, value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    SaveDateTime(key, value);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    SaveJson(key, value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    SaveString(key, value);
  } else {
    static_assert(!std::is_arithmetic_v<T> && !std::is_enum_v<T>,
                  "the save file holds bool, int, float and double; convert other numbers");
    SaveJson(key, nlohmann::json(value));
  }
}

template <class T>
T SaveFile::Load(std::string_view key, const T& defaultValue) {
  if constexpr (std::is_same_v<T, bool>) {
    return LoadBool(key, defaultValue);
  } else if constexpr (std::is_same_v<T, int>) {
    return LoadInt(key, defaultValue);
  } else if constexpr (std::is_same_v<T, float>) {
    return LoadFloat(key, defaultValue);
  } else if constexpr (std::is_same_v<T, double>) {
    return LoadDouble(key, defaultValue);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return LoadDateTime(key, defaultValue);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return LoadJson(key, defaultValue);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return LoadString(key, defaultValue);
  } else {
    static_assert(!std::is_arithmetic_v<T> && !std::is_enum_v<T>,
                  "the save file holds bool, int, float and double; convert other numbers");
    auto stored = FindJson(key);
    if (!stored) return defaultValue;
    try {
      return stored->template get<T>();
    } catch (const nlohmann::json::exception& e) {
      ReportBadRecord(key, e);
      return defaultValue;
    }
  }
}

}  // namespace engine
