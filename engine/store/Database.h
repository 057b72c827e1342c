#pragma once
// The player's SQLite database: one file holding the preference table and the save-file table.
// Every write commits on its own (autocommit, WAL, synchronous=FULL), so a crash, a kill or a
// power cut loses nothing that a write call returned from.
//
// A file whose content cannot be read (not a database, corrupt, failing the integrity check,
// tables of another layout) is moved aside as "<name>.corrupt-<UTC time>" with its -wal and
// -shm, the move is logged as an error, and a fresh database is used, so the game starts from
// defaults. Trouble that is not the file's content (no permission, the disk full, another
// process holding a lock) throws StoreError instead: moving the file would not help and might
// lose progress.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/Statement.h"

struct sqlite3;

namespace engine {

class Database {
 public:
  static constexpr std::string_view kInMemory = ":memory:";

  // Opens (creating the directories and the file) or recovers the database at `path`;
  // kInMemory gives a private database that lives as long as this object. `busyTimeout` is
  // how long a write waits for a lock that another connection holds.
  explicit Database(std::filesystem::path path,
                    std::chrono::milliseconds busyTimeout = std::chrono::seconds(2));
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // $XDG_DATA_HOME/<appName> when that is set and absolute, else ~/.local/share/<appName>.
  static std::filesystem::path DefaultDataDirectory(std::string_view appName);

  const std::filesystem::path& path() const { return path_; }
  bool inMemory() const { return path_ == kInMemory; }

  // Whether the file found at start was damaged and replaced by a fresh database.
  bool recoveredFromDamage() const { return !movedAsidePath_.empty(); }
  const std::filesystem::path& movedAsidePath() const { return movedAsidePath_; }
  const std::string& damageReason() const { return damageReason_; }

  // For the stores of this module; statements must not outlive the database.
  Statement Prepare(std::string_view sql);

 private:
  // Returns the reason when the file's content is damaged; throws StoreError for other faults.
  std::string TryOpen();
  void Close();
  void MoveAside(const std::string& reason);

  std::filesystem::path path_;
  std::chrono::milliseconds busyTimeout_;
  sqlite3* db_ = nullptr;
  std::filesystem::path movedAsidePath_;
  std::string damageReason_;
};

}  // namespace engine
