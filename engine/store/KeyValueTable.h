#pragma once
// A table of (key, type tag, value) rows: the common ground of PrefStore and SaveFile.
// Reads go to the database every time (no cache that a failed write could leave stale);
// writes are single statements, committed at once or with the transaction around them. A value stored with another tag than the one
// asked for reads as absent, with one warning per key and asked-for type.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/store/Database.h"
#include "engine/store/Statement.h"
#include "engine/store/StoreError.h"
#include "engine/store/ValueType.h"

namespace engine {

class KeyValueTable {
 public:
  // `table` is one of the database's own tables, never user input.
  KeyValueTable(Database& db, std::string table);

  std::optional<std::int64_t> ReadInteger(std::string_view key, ValueType type);
  std::optional<double> ReadReal(std::string_view key, ValueType type);
  std::optional<std::string> ReadText(std::string_view key, ValueType type);
  // Narrowing reads: a value beyond the type's range (only an edited file has one) is absent.
  std::optional<int> ReadInt(std::string_view key);
  std::optional<float> ReadFloat(std::string_view key);

  void WriteInteger(std::string_view key, ValueType type, std::int64_t value);
  void WriteReal(std::string_view key, ValueType type, double value);
  void WriteText(std::string_view key, ValueType type, std::string_view value);

  bool Has(std::string_view key);
  void Delete(std::string_view key);
  void DeleteAll();

  // Where a key lives, for messages: "key \"coins\" in /data/ringsort.db (prefs)".
  std::string Describe(std::string_view key) const;
  // Logs a warning about `key` once per asked-for type.
  void WarnOnce(std::string_view key, ValueType asked, const std::string& problem);

 private:
  // Positions the select statement on the key's row when its tag and storage class are right.
  bool Seek(std::string_view key, ValueType type, Statement::Column column);
  template <class Bind>
  void Write(std::string_view key, ValueType type, Bind&& bind);
  [[noreturn]] void Fail(const char* action, std::string_view key, const StoreError& e) const;
  [[noreturn]] void FailWrite(const char* action, std::string_view key,
                              const std::string& problem) const;

  Database& db_;
  std::string table_;
  Statement select_;
  Statement upsert_;
  Statement exists_;
  Statement delete_;
  Statement deleteAll_;
  std::set<std::pair<std::string, int>> warned_;
};

}  // namespace engine
