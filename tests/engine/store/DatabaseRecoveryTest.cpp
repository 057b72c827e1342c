// A damaged database is moved aside and replaced by a fresh one; a sound one, or one that is
// merely busy, is never moved.
#include "engine/store/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/store/PrefStore.h"
#include "engine/store/SaveFile.h"
#include "engine/store/StoreError.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::Database;
using engine::DateTime;
using engine::LogLevel;
using engine::PrefStore;
using engine::SaveFile;
using storetest::ReadBytes;
using storetest::WriteBytes;

// The generator is seeded with a fixed number, so the same size and seed give the same bytes. A
// test can call this again to get the expected content instead of keeping a copy.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// Runs SQL over a plain SQLite connection, bypassing Database, and creates the file if it is
// missing. A failed ASSERT leaves only this helper, not the calling test. On success `error` stays
// null, which sqlite3_free accepts.
void Exec(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(raw);
}

// A sound database of our own with a few pages of data, closed cleanly.
void WriteGoodDatabase(const std::filesystem::path& path) {
  // Destruction runs in reverse, so `prefs` goes before the `db` it was built on. When the last
  // connection closes, SQLite copies its write-ahead log into the main file, so callers that
  // damage that file damage the rows themselves. About 20 KB of values also makes it longer than
  // the 4096 bytes one case leaves intact.
  Database db(path);
  PrefStore prefs(db);
  for (int i = 0; i < 200; ++i) prefs.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

// One way to spoil a database. `make` leaves the damaged file at the given path, and
// `withSidecars` tells the test to put noise in the -wal and -shm files beside it.
struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  bool withSidecars;
};

const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"random bytes", [](const auto& p) { WriteBytes(p, RandomBytes(8192, 1)); }, true},
      {"truncated header", [](const auto& p) { WriteBytes(p, "SQLite for"); }, false},
      {"garbage after a valid header",
       [](const auto& p) {
         WriteGoodDatabase(p);
         // SQLite's file header is 100 bytes long. Keeping it means the file still identifies
         // itself as a database, and the damage starts with the content of the first page.
         const std::string good = ReadBytes(p);
         WriteBytes(p, good.substr(0, 100) + RandomBytes(good.size() - 100, 2));
       },
       false},
      {"pages overwritten",
       [](const auto& p) {
         WriteGoodDatabase(p);
         std::string bytes = ReadBytes(p);
         // The first 4096 bytes stay, so the header survives and the start of the file looks
         // sound; only what follows is noise. The file must be longer than that, or the unsigned
         // subtraction would wrap to a huge size.
         const std::string noise = RandomBytes(bytes.size() - 4096, 3);
         bytes.replace(4096, noise.size(), noise);
         WriteBytes(p, bytes);
       },
       true},
      {"truncated mid-way",
       [](const auto& p) {
         WriteGoodDatabase(p);
         // The header is untouched and still describes the full length, while half of the pages it
         // counts are gone.
         std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
       },
       false},
      {"tables of another layout",
       [](const auto& p) { Exec(p, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, name TEXT)"); },
       false},
      {"newer schema", [](const auto& p) { Exec(p, "PRAGMA user_version = 7"); }, false},
  };
  return cases;
}

TEST(DatabaseRecovery, DamagedFileIsMovedAsideAndAFreshOneUsed) {
  for (const auto& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    storetest::TempDir dir;
    const auto path = dir / "player.db";
    c.make(path);
    if (c.withSidecars) {
      // Written after `make`, because a clean close inside it removes the sidecar files.
      WriteBytes(dir / "player.db-wal", RandomBytes(5000, 4));
      WriteBytes(dir / "player.db-shm", RandomBytes(32768, 5));
    }
    // Taken before Database opens the path, since opening moves the file away. These bytes are the
    // reference for the copy set aside.
    const std::string damaged = ReadBytes(path);
    const std::string wal = c.withSidecars ? ReadBytes(dir / "player.db-wal") : "";

    // The half second must not reach the file name: 10:11:12.5 becomes 101112. The clock is faked
    // before the open because the name is made during it.
    storetest::FakeClock clock(DateTime::FromUtc(2024, 3, 1, 10, 11, 12.5));
    storetest::LogCapture log;
    {
      Database db(path);
      EXPECT_TRUE(db.recoveredFromDamage());
      EXPECT_FALSE(db.damageReason().empty());
      const auto aside = dir / "player.db.corrupt-20240301T101112Z";
      EXPECT_EQ(db.movedAsidePath(), aside);
      EXPECT_EQ(ReadBytes(aside), damaged) << "the damaged file is kept as it was";
      // The sidecars have to move along with the database. Left behind, the old log would lie next
      // to the fresh file under the name SQLite looks for. The log is compared byte by byte; for
      // the -shm file being there is enough.
      if (c.withSidecars) {
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), wal);
        EXPECT_TRUE(std::filesystem::exists(aside.string() + "-shm"));
      }

      const auto errors = log.Texts(LogLevel::Error);
      // An ASSERT, because the checks below index the first entry. One damaged file gives exactly
      // one error, which carries both paths and the reason.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find(db.damageReason()), std::string::npos) << errors[0];

      PrefStore prefs(db);
      SaveFile file(db);
      // Some cases did hold "key1" before the damage. The replacement starts empty, and nothing is
      // carried over from the old file.
      EXPECT_FALSE(prefs.HasKey("key1"));
      EXPECT_EQ(prefs.GetInt("TotalLevelNum", 1), 1);
      prefs.SetInt("TotalLevelNum", 4);
      file.Save("ShowDragGuide", 2);
    }
    // The block has closed the first connection, so this open reads the replacement from disk. It
    // must count as sound and hold both values, or each start would recover again.
    Database again(path);
    EXPECT_FALSE(again.recoveredFromDamage());
    EXPECT_EQ(PrefStore(again).GetInt("TotalLevelNum", 1), 4);
    EXPECT_EQ(SaveFile(again).Load("ShowDragGuide", 0), 2);
  }
}

TEST(DatabaseRecovery, SecondDamageInTheSameSecondGetsItsOwnName) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  // The fake clock is not advanced, so both recoveries get the same time stamp and the second
  // needs the "-2" suffix.
  storetest::FakeClock clock(DateTime::FromUtc(2024, 3, 1, 10, 11, 12));
  storetest::LogCapture log;
  WriteBytes(path, RandomBytes(4096, 6));
  { Database db(path); }
  WriteBytes(path, RandomBytes(4096, 7));
  Database db(path);
  EXPECT_EQ(db.movedAsidePath(), dir / "player.db.corrupt-20240301T101112Z-2");
  // The same seeds rebuild both contents: seed 6 is still under the first name, so the second move
  // did not overwrite it, and seed 7 is under the new one.
  EXPECT_EQ(ReadBytes(dir / "player.db.corrupt-20240301T101112Z"), RandomBytes(4096, 6));
  EXPECT_EQ(ReadBytes(db.movedAsidePath()), RandomBytes(4096, 7));
}

TEST(DatabaseRecovery, SoundFilesAreNeverMoved) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string key1;  // what "key1" holds, empty when absent
  };
  // A file of zero bytes belongs here because SQLite reads it as an empty database. It contrasts
  // with the ten-byte header fragment among the damage cases.
  const Case cases[] = {
      {"our own database", WriteGoodDatabase, std::string(100, 'v')},
      {"an empty file", [](const auto& p) { WriteBytes(p, ""); }, ""},
      {"our table made elsewhere, rollback journal",
       [](const auto& p) {
         // Database has not opened this file before, and it has neither a savefile table nor a
         // write-ahead log. Neither counts as damage.
         Exec(p,
              "PRAGMA journal_mode=DELETE;"
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value);"
              "INSERT INTO prefs VALUES('key1', 5, 'v')");
       },
       "v"},
      {"other tables beside ours",
       [](const auto& p) {
         WriteGoodDatabase(p);
         // An unknown extra table is accepted, while a prefs table with other columns is one of
         // the damage cases.
         Exec(p, "CREATE TABLE extra(x)");
       },
       std::string(100, 'v')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storetest::TempDir dir;
    c.make(dir / "player.db");
    storetest::LogCapture log;
    Database db(dir / "player.db");
    EXPECT_FALSE(db.recoveredFromDamage());
    EXPECT_TRUE(db.movedAsidePath().empty());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    PrefStore prefs(db);
    // With "" as the default, an absent key and the expected empty string compare equal, so one
    // check serves all cases.
    EXPECT_EQ(prefs.GetString("key1", ""), c.key1);
    prefs.SetInt("after", 1);
    EXPECT_EQ(prefs.GetInt("after", 0), 1);
    for (const auto& name : dir.Names()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
}

// Another process holding the file is no damage: opening fails loudly and moves nothing.
TEST(DatabaseRecovery, LockedFileThrowsAndStaysInPlace) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  // The rollback journal matters here. In that mode an exclusive transaction shuts out readers
  // too, whereas with a write-ahead log they could still get in.
  Exec(path,
       "PRAGMA journal_mode=DELETE;"
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value);"
       "INSERT INTO prefs VALUES('coins', 2, 5)");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // The UPDATE is needed besides the lock: SQLite creates the journal file at the first change,
  // and the list of names below expects it.
  ASSERT_EQ(
      sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 6", nullptr, nullptr, nullptr),
      SQLITE_OK);
  try {
    Database db(path, std::chrono::milliseconds(50));
    ADD_FAILURE() << "opened a database that another connection holds";
  } catch (const engine::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
  // Only the database and the other connection's journal are there: no file set aside and no fresh
  // replacement.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"player.db", "player.db-journal"}));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Once the lock is gone the same path opens normally, and 6 shows that the other connection's
  // change was kept.
  Database db(path);
  EXPECT_FALSE(db.recoveredFromDamage());
  EXPECT_EQ(PrefStore(db).GetInt("coins", 0), 6);
}

TEST(Database, FailedWriteThrowsNamingFileAndKey) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  Database db(path, std::chrono::milliseconds(50));
  PrefStore prefs(db);
  SaveFile file(db);
  prefs.SetInt("TotalMoney", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Takes the write lock without changing anything. With a write-ahead log this blocks other
  // writers but not readers, which is why the read after the loop succeeds.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Both stores and the delete go through the same check. Each call has to throw, and the message
  // must hold the path and the key in quotes.
  for (const auto& write : std::vector<std::function<void()>>{
           [&] { prefs.SetInt("TotalMoney", 2); }, [&] { file.Save("TotalMoney", 2.0); },
           [&] { prefs.DeleteKey("TotalMoney"); }}) {
    try {
      write();
      ADD_FAILURE() << "a write went through another connection's lock";
    } catch (const engine::StoreError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(path.string()), std::string::npos) << what;
      EXPECT_NE(what.find("\"TotalMoney\""), std::string::npos) << what;
    }
  }
  EXPECT_EQ(prefs.GetInt("TotalMoney", 0), 1) << "reads go on while another writer waits";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The three failures must leave the connection usable: with the lock released, a plain write
  // succeeds again.
  prefs.SetInt("TotalMoney", 3);
  EXPECT_EQ(prefs.GetInt("TotalMoney", 0), 3);
}

TEST(Database, UsesWriteAheadLog) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  Database db(path);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
}

TEST(Database, DefaultDataDirectoryFollowsXdg) {
  // The values are copied into strings because the pointers may go stale once setenv or unsetenv
  // runs. After that the pointers serve only to tell an unset variable from an empty one.
  const char* savedXdg = getenv("XDG_DATA_HOME");
  const char* savedHome = getenv("HOME");
  const std::string xdg = savedXdg ? savedXdg : "";
  const std::string home = savedHome ? savedHome : "";

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(Database::DefaultDataDirectory("ringsort"), "/data/xdg/ringsort");
  // The XDG rules call for absolute paths, so a relative value is ignored as if it were unset and
  // the folder under HOME is used.
  setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
  EXPECT_EQ(Database::DefaultDataDirectory("ringsort"), "/home/ann/.local/share/ringsort");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Database::DefaultDataDirectory("ringsort"), "/home/ann/.local/share/ringsort");
  unsetenv("HOME");
  EXPECT_THROW(Database::DefaultDataDirectory("ringsort"), engine::StoreError);

  // Both variables are unset at this point, so one that was unset at the start needs no restoring.
  // This matters because the environment is shared by all tests in the process.
  if (savedXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
