// Values written through the two stores read back exactly, after the database was closed and
// opened again, under any key; and a value asked for as another type yields the default.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/Database.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveFile.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::Database;
using engine::DateTime;
using engine::LogLevel;
using engine::PrefStore;
using engine::SaveFile;
using nlohmann::json;

// A record for the list tests. The defaulted comparison covers all three members, so a row that
// lost any of them in the round trip is not equal.
struct LeagueRow {
  std::string name;
  int trophies = 0;
  int portrait = 0;
  bool operator==(const LeagueRow&) const = default;
};
// Generates the JSON conversions, which must stand in the same namespace as the type to be found.
// Reading requires every listed member and throws if one is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueRow, name, trophies, portrait)

// Equality that tells -0.0 from 0.0.
template <class T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>)
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  else if constexpr (std::is_same_v<T, double>)
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  else
    return a == b;
}

// A default that differs from the stored value, so that a lost value cannot pass.
bool Other(bool v) {
  return !v;
}
// Flips the lowest bit, which can't overflow: the largest int, 2147483647, gives 2147483646, where
// adding 1 would be undefined.
int Other(int v) {
  return v ^ 1;
}
// Picks one of two constants instead of adding 1, which would leave infinity and very large values
// unchanged.
float Other(float v) {
  return v == 1.0f ? 2.0f : 1.0f;
}
double Other(double v) {
  return v == 1.0 ? 2.0 : 1.0;
}
std::string Other(const std::string& v) {
  return v + "?";
}
DateTime Other(DateTime v) {
  return v + 1.0;
}
json Other(const json& v) {
  return v == json("other") ? json("else") : json("other");
}

// Text for failure messages. DateTime prints itself and the other types go through JSON, which
// escapes a NUL byte so that it shows. JSON has no infinity, so an infinite value prints as null.
std::string Dump(const auto& v) {
  if constexpr (std::is_same_v<std::decay_t<decltype(v)>, DateTime>)
    return v.ToString();
  else
    return json(v).dump();
}

// Longer than SQLite's largest page of 65536 bytes, so the value can't fit in one page whatever
// the page size.
const std::string kLong(100'000, 'x');
// The length is given because a string built from the bare literal would stop at the NUL and hold
// just "a".
const std::string kWithNul("a\0b", 3);

TEST(PrefStore, ValuesSurviveReopening) {
  using Value = std::variant<int, float, std::string>;
  // The type of each literal chooses the variant member and with it the setter, hence the f
  // suffixes and the explicit std::string. The values sit at the edges: both int limits, negative
  // zero, infinity, the smallest denormal, an empty string and one with a NUL inside.
  const std::vector<std::pair<std::string, Value>> entries = {
      {"TotalLevelNum", 1},
      {"zero", 0},
      {"min", std::numeric_limits<int>::min()},
      {"max", std::numeric_limits<int>::max()},
      {"TotalMoney", 1234.5f},
      {"tenth", 0.1f},
      {"negZero", -0.0f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"name", std::string("Pelmore")},
      {"empty", std::string()},
      {"unicode", std::string("h\xC3\xA9llo \xE4\xB8\x96\xE7\x95\x8C")},
      {"nul", kWithNul},
      {"long", kLong},
  };
  storetest::TempDir dir;
  {
    Database db(dir / "player.db");
    PrefStore prefs(db);
    for (const auto& [key, value] : entries)
      std::visit(
          [&, &key = key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Resolved at compile time, so only the setter that fits T is compiled for each type.
            // With a plain if, passing a string to SetInt would not build.
            if constexpr (std::is_same_v<T, int>)
              prefs.SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
              prefs.SetFloat(key, v);
            else
              prefs.SetString(key, v);
          },
          value);
  }
  // The block above has closed the first connection, so the values read here come from the file
  // and not from anything still held in memory.
  Database db(dir / "player.db");
  ASSERT_FALSE(db.recoveredFromDamage());
  PrefStore prefs(db);
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(prefs.HasKey(key)) << key;
    std::visit(
        [&, &key = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          T got;
          if constexpr (std::is_same_v<T, int>)
            got = prefs.GetInt(key, Other(v));
          else if constexpr (std::is_same_v<T, float>)
            got = prefs.GetFloat(key, Other(v));
          else
            got = prefs.GetString(key, Other(v));
          // Other(v) was the default, so a value that was dropped or stored under another type
          // comes back different and fails here.
          EXPECT_TRUE(Same(got, v)) << key << ": " << Dump(got) << " != " << Dump(v);
        },
        value);
  }
  EXPECT_EQ(prefs.GetInt("absent", 7), 7);
  EXPECT_EQ(prefs.GetString("absent", "dflt"), "dflt");
  EXPECT_FALSE(prefs.HasKey("absent"));
}

TEST(SaveFile, ValuesSurviveReopening) {
  using Value = std::variant<bool, int, float, double, std::string, DateTime, json>;
  const json rows = json::array({{{"name", "Ann"}, {"trophies", 12}, {"portrait", 3}},
                                 {{"name", "Bo"}, {"trophies", 0}, {"portrait", 1}}});
  // 0.1f and 0.1 are separate cases: one selects the float member, the other the double, and each
  // has to come back with its own precision. The dates reach from just before 1970 to the last
  // microsecond a 64-bit count can hold.
  const std::vector<std::pair<std::string, Value>> entries = {
      {"PelmoreGamesADGetDailyBonus", true},
      {"off", false},
      {"PelmoreGamesShowDragGuide", 3},
      {"intMin", std::numeric_limits<int>::min()},
      {"float", 0.1f},
      {"floatNegZero", -0.0f},
      {"double", 0.1},
      {"doubleMax", std::numeric_limits<double>::max()},
      {"doubleDenorm", -std::numeric_limits<double>::denorm_min()},
      {"doubleInf", -std::numeric_limits<double>::infinity()},
      {"text", std::string("line\nbreak 'quote' \"dq\"")},
      {"textNul", kWithNul},
      {"textLong", kLong},
      {"PelmoreGamesDailyBonusTime", DateTime::FromUtc(2024, 3, 1, 10, 11, 12.345678)},
      {"beforeEpoch", DateTime::FromUnixMicros(-1)},
      {"farFuture", DateTime::FromUnixMicros(std::numeric_limits<std::int64_t>::max())},
      {"PelmoreGamesLeaderboardItemData", rows},
      {"emptyList", json::array()},
      {"object", json{{"a", {1, 2.5, nullptr, "\xE4\xB8\x96"}}, {"b", json::object()}}},
  };
  storetest::TempDir dir;
  {
    // Neither folder exists yet, so opening the database has to create both.
    Database db(dir / "nested" / "dirs" / "player.db");
    SaveFile file(db);
    for (const auto& [key, value] : entries)
      std::visit([&, &key = key](const auto& v) { file.Save(key, v); }, value);
  }
  Database db(dir / "nested" / "dirs" / "player.db");
  ASSERT_FALSE(db.recoveredFromDamage());
  SaveFile file(db);
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(file.KeyExists(key)) << key;
    std::visit(
        [&, &key = key](const auto& v) {
          // The type of the default also decides which type is asked for, so one generic lambda
          // covers every member of the variant.
          const auto got = file.Load(key, Other(v));
          EXPECT_TRUE(Same(got, v)) << key << ": " << Dump(got) << " != " << Dump(v);
        },
        value);
  }
  EXPECT_EQ(file.Load("absent", 42), 42);
  EXPECT_EQ(file.Load("absent", "dflt"), "dflt");
  EXPECT_FALSE(file.KeyExists("absent"));
}

TEST(SaveFile, RecordListsGoThroughJson) {
  Database db(Database::kInMemory);
  SaveFile file(db);
  // The last row has a name outside ASCII and a negative number, so that neither passes only
  // because the data is plain.
  const std::vector<LeagueRow> table = {{"Ann", 12, 3}, {"Bo", 0, 1}, {"\xE4\xB8\x96", -4, 0}};
  file.Save("league", table);
  EXPECT_EQ(file.Load("league", std::vector<LeagueRow>{}), table);
  // The same text is readable as plain JSON, which is how the save file stores it.
  EXPECT_EQ(file.LoadJson("league", json())[2]["trophies"], -4);

  storetest::LogCapture log;
  // This is an object, not a list of rows. It is stored as valid JSON, so the load gets as far as
  // the conversion and fails there. That is reported as an error, and the whole default comes
  // back.
  file.Save("notRows", json{{"name", 5}});
  EXPECT_EQ(file.Load("notRows", std::vector<LeagueRow>{{"fallback", 1, 1}}),
            (std::vector<LeagueRow>{{"fallback", 1, 1}}));
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"notRows\""), std::string::npos) << errors[0];
}

TEST(SaveFile, TypeMismatchYieldsTheDefaultAndWarnsOncePerKey) {
  Database db(Database::kInMemory);
  SaveFile file(db);
  file.Save("flag", true);
  file.Save("count", 1);
  file.Save("ratio", 0.5f);
  file.Save("when", DateTime::FromUtc(2024, 1, 1));
  file.Save("list", json::array({1, 2}));
  file.Save("name", "Ann");

  // Starts after the saves, so the counts below cover the loads alone.
  storetest::LogCapture log;
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(file.Load("flag", 9), 9);           // bool as int
    EXPECT_EQ(file.Load("count", false), false);  // int as bool
    EXPECT_EQ(file.Load("count", DateTime()), DateTime());
    EXPECT_EQ(file.Load("ratio", 2.0), 2.0);         // float as double
    EXPECT_EQ(file.Load("when", 5), 5);              // date-time as int
    EXPECT_EQ(file.Load("list", "dflt"), "dflt");    // json as string
    EXPECT_EQ(file.Load("name", json(7)), json(7));  // string as json
  }
  // 21 mismatched loads give 7 warnings. "count" accounts for two of them, asked for once as bool
  // and once as DateTime, so a warning is tied to the key together with the requested type, not to
  // the key alone.
  const auto warnings = log.Texts(LogLevel::Warning);
  EXPECT_EQ(warnings.size(), 7u);
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings[0].find("\"flag\""), std::string::npos) << warnings[0];
  // A store in memory has no path, so the message names it ":memory:".
  EXPECT_NE(warnings[0].find(":memory:"), std::string::npos) << warnings[0];
  // The values themselves are untouched.
  EXPECT_TRUE(file.Load("flag", false));
  // After the mismatches the right type still reads the stored value: a failed load neither
  // converts nor removes it.
  EXPECT_EQ(file.Load("count", 0), 1);
  EXPECT_EQ(file.Load("ratio", 0.0f), 0.5f);
}

TEST(PrefStore, TypeMismatchYieldsTheDefaultAndWarnsOnce) {
  Database db(Database::kInMemory);
  PrefStore prefs(db);
  prefs.SetInt("sound", 1);
  prefs.SetFloat("TotalMoney", 10.5f);
  prefs.SetString("PlayerName", "Ann");
  storetest::LogCapture log;
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(prefs.GetFloat("sound", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("TotalMoney", -1), -1);
    EXPECT_EQ(prefs.GetString("sound", "x"), "x");
    EXPECT_EQ(prefs.GetInt("PlayerName", -1), -1);
  }
  // Twelve mismatched reads, four warnings: "sound" counts twice because it was asked for as float
  // and as string.
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 4u);
  EXPECT_EQ(prefs.GetInt("sound", 0), 1);
}

TEST(PrefStore, RewritingWithAnotherTypeReplacesTheValue) {
  Database db(Database::kInMemory);
  PrefStore prefs(db);
  prefs.SetInt("k", 3);
  // A key has one value across all types. The string takes the place of the int, so asking for an
  // int afterwards yields the default and not the old 3.
  prefs.SetString("k", "three");
  EXPECT_EQ(prefs.GetString("k", ""), "three");
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
}

TEST(Stores, NaNIsRefusedNamingTheKey) {
  Database db(Database::kInMemory);
  PrefStore prefs(db);
  SaveFile file(db);
  prefs.SetFloat("TotalMoney", 3.0f);
  try {
    // SQLite turns a bound NaN into NULL, so the number could not be read back. The store has to
    // refuse it with an error.
    prefs.SetFloat("TotalMoney", std::nanf(""));
    FAIL() << "NaN was accepted";
  } catch (const engine::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("\"TotalMoney\""), std::string::npos) << e.what();
  }
  // The refused write leaves the earlier 3 in place. In the same way "d", which had no value
  // before, must not exist afterwards.
  EXPECT_EQ(prefs.GetFloat("TotalMoney", 0.0f), 3.0f);
  EXPECT_THROW(file.Save("d", std::nan("")), engine::StoreError);
  EXPECT_FALSE(file.KeyExists("d"));
}

TEST(Stores, DeleteTouchesOnlyItsKeyAndItsTable) {
  Database db(Database::kInMemory);
  PrefStore prefs(db);
  SaveFile file(db);
  // "a" is used in both stores with different values, 1 and 10, so a delete that reached the wrong
  // table would show.
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  file.Save("a", 10);
  file.Save("c", 30);

  prefs.DeleteKey("a");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("b", 0), 2);
  EXPECT_EQ(file.Load("a", 0), 10) << "the save file has its own keys";

  file.DeleteAll();
  EXPECT_FALSE(file.KeyExists("a"));
  EXPECT_FALSE(file.KeyExists("c"));
  // Clearing the save file leaves the preferences alone; "b" goes only with the preferences' own
  // DeleteAll.
  EXPECT_EQ(prefs.GetInt("b", 0), 2);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  prefs.SetInt("b", 5);  // still usable afterwards
  EXPECT_EQ(prefs.GetInt("b", 0), 5);
}

// Keys that would break or rewrite a statement if they were spliced into the SQL.
TEST(Stores, KeysWithSqlMetacharactersRoundTrip) {
  // Besides quotes there is "?1", which looks like a bound parameter, "a%_b*" with pattern
  // wildcards, and the empty key. The two keys with a NUL share the prefix "nul" and stay apart
  // only if the full length, 7 and 9 bytes, is used.
  const std::vector<std::string> keys = {
      "it's",
      "\"quoted\"",
      "'; DROP TABLE prefs; --",
      "x' OR '1'='1",
      "?1",
      "a%_b*",
      "back\\slash",
      "",
      std::string("nul\0key", 7),
      std::string("nul\0other", 9),
      "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xE9\x8D\xB5",
  };
  storetest::TempDir dir;
  {
    Database db(dir / "keys.db");
    PrefStore prefs(db);
    SaveFile file(db);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The index is the value, so two keys that were mixed up or merged are noticed when read
      // back.
      prefs.SetInt(keys[i], static_cast<int>(i));
      file.Save(keys[i], "value " + std::to_string(i));
    }
    // Spliced between quotes, this would read key = 'nope' OR '1'='1', which is true for every
    // row. The deletes below use the same trick and would empty both tables.
    EXPECT_FALSE(prefs.HasKey("nope' OR '1'='1"));
    prefs.DeleteKey("' OR '1'='1");
    file.DeleteKey("' OR '1'='1");
  }
  Database db(dir / "keys.db");
  ASSERT_FALSE(db.recoveredFromDamage());
  PrefStore prefs(db);
  SaveFile file(db);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(prefs.GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    EXPECT_EQ(file.Load(keys[i], std::string()), "value " + std::to_string(i)) << keys[i];
  }
  // A key cut off at its NUL would be found here under the bare prefix.
  EXPECT_FALSE(prefs.HasKey("nul"));

  // Nothing else is in the tables: count the rows from outside.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "keys.db").c_str(), &raw), SQLITE_OK);
  // Each table must hold exactly 11 rows, one per key. Fewer would mean that keys were merged,
  // more that something else was written.
  for (const char* sql : {"SELECT count(*) FROM prefs", "SELECT count(*) FROM savefile"}) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), static_cast<int>(keys.size())) << sql;
    sqlite3_finalize(stmt);
  }
  sqlite3_close(raw);
}

TEST(SaveFile, UnreadableJsonIsReportedNotHidden) {
  storetest::TempDir dir;
  const auto path = dir / "save.db";
  { Database db(path); }
  // The block above has created the tables, so a plain connection can put in text that the store
  // itself would not write: a list that breaks off after its first comma.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO savefile VALUES('rows', 7, '[{\"n\": 1,')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  Database db(path);
  SaveFile file(db);
  storetest::LogCapture log;
  // The load does not throw: the caller gets the default, and the error in the log names the key
  // and the file.
  EXPECT_EQ(file.LoadJson("rows", json::array()), json::array());
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"rows\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
}

}  // namespace
