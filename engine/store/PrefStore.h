#pragma once
// The preference store: int, float and string values under string keys, in the database's
// prefs table. Every Set is committed before it returns. A key read as another type than it
// was stored with yields the default (with one warning), never an error.
#include <string>
#include <string_view>

#include "engine/store/Database.h"
#include "engine/store/KeyValueTable.h"
#include "engine/store/StoreError.h"

namespace engine {

class PrefStore {
 public:
  // The database must outlive the store.
  explicit PrefStore(Database& db);

  int GetInt(std::string_view key, int defaultValue = 0);
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  // Throws StoreError for NaN, which the database cannot hold.
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  KeyValueTable table_;
};

}  // namespace engine
