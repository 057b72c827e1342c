#pragma once
// The player's SQLite database: one file holding the preference table and the save-file table.
// A write outside a transaction commits on its own (WAL, synchronous=FULL), so a crash, a kill
// or a power cut loses nothing that a write call returned from. Values that must agree are
// written inside one StoreTransaction: a kill before its commit leaves none of them.
//
// A file whose content cannot be read (not a database, corrupt, failing the integrity check,
// tables of another layout) is moved aside as "<name>.corrupt-<UTC time>" with its -wal and
// -shm, the move is logged as an error, and a fresh database is used, so the game starts from
// defaults. Trouble that is not the file's content (no permission, the disk full, another
// process holding a lock) throws StoreError instead: moving the file would not help and might
// lose progress.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

  // Transactions nest: the outermost takes the write lock at once (BEGIN IMMEDIATE) and
  // commits everything; an inner one is a savepoint that can be undone alone. Use them through
  // StoreTransaction, which pairs every begin with a commit or a rollback.
  void BeginTransaction();
  // Ends the innermost transaction. When a write inside it failed (even one whose error its
  // caller swallowed) the transaction is rolled back instead and StoreError is thrown.
  void CommitTransaction();
  // Undoes the innermost transaction and runs its undo actions, newest first. Never throws.
  void RollbackTransaction() noexcept;
  int transactionDepth() const { return static_cast<int>(open_.size()); }
  // Marks the innermost transaction as failed; called by the stores when a write fails.
  void NoteFailedWrite(const std::string& message);
  // For memory that mirrors a value written inside the open transaction: `undo` puts the old
  // value back if that transaction (or one around it) rolls back. Outside a transaction there
  // is nothing to undo and the action is dropped.
  void OnRollback(std::function<void()> undo);

 private:
  struct OpenTransaction {
    std::string failure;
    std::vector<std::function<void()>> undo;
  };
  void Exec(const char* sql, const char* what);
  // Whether SQLite itself already ended the transaction (it does so after some I/O errors).
  bool SqlTransactionGone() const;
  void RunUndo(OpenTransaction& level) noexcept;

  // Returns the reason when the file's content is damaged; throws StoreError for other faults.
  std::string TryOpen();
  void Close();
  void MoveAside(const std::string& reason);

  std::filesystem::path path_;
  std::chrono::milliseconds busyTimeout_;
  sqlite3* db_ = nullptr;
  std::filesystem::path movedAsidePath_;
  std::string damageReason_;
  std::vector<OpenTransaction> open_;
};

}  // namespace engine
