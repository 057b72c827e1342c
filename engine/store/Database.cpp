/*
 * Opens a SQLite file, checks it, and offers statements and nested transactions on it. TryOpen
 * sorts failures into two kinds: damaged or unsuitable content comes back as a reason, upon which
 * the constructor has MoveAside rename the file and opens a fresh one, while anything else, such
 * as a locked file, throws and leaves the data in place. Transactions form a stack, open_, whose
 * bottom level is a real SQL transaction and whose other levels are savepoints. Each level carries
 * its first failure and the undo callbacks to run if it is rolled back.
 */
#include "engine/store/Database.h"

#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/StoreError.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored in PRAGMA user_version; a file from a newer schema is not ours to rewrite.
constexpr int kSchemaVersion = 1;
constexpr const char* kTables[] = {"prefs", "savefile"};
// Name, declared type and primary-key flag of each column, as PRAGMA table_info reports them.
struct ColumnInfo {
  std::string name;
  std::string type;
  bool key = false;
  bool operator==(const ColumnInfo&) const = default;
};
// Must agree with the CREATE TABLE text in TryOpen; otherwise tables made by one run would be
// rejected by the next and the file moved aside. The value column has no declared type, which
// SQLite reports as an empty string.
const std::vector<ColumnInfo>& ExpectedColumns() {
  static const std::vector<ColumnInfo> columns = {
      {"key", "TEXT", true}, {"type", "INTEGER", false}, {"value", "", false}};
  return columns;
}

bool IsContentDamage(int rc) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

struct Outcome {
  int rc = SQLITE_OK;
  std::string message;
};

Outcome Query(sqlite3* db, const std::string& sql,
              const std::function<void(sqlite3_stmt*)>& onRow = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      if (onRow) onRow(stmt);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  Outcome out{rc, rc == SQLITE_OK ? "" : sqlite3_errmsg(db)};
  sqlite3_finalize(stmt);
  return out;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? text : "";
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// "20240301T101112Z": sortable and free of ':' for file systems that refuse it.
std::string FileStamp(DateTime when) {
  std::string stamp;
  for (char c : when.ToString().substr(0, 19))
    if (c != '-' && c != ':') stamp += c;
  return stamp + "Z";
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

const char* const kSidecars[] = {"-wal", "-shm", "-journal"};

}  // namespace

Database::Database(fs::path path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), busyTimeout_(busyTimeout) {
  if (path_.empty()) throw StoreError("Database: no file name given");
  if (!inMemory()) {
    const fs::path dir = path_.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec)
      throw StoreError("Cannot create the directory " + dir.string() + " for the database " +
                       path_.string() + ": " + ec.message());
  }
  const std::string reason = TryOpen();
  if (reason.empty()) return;
  MoveAside(reason);
  const std::string again = TryOpen();
  if (!again.empty())
    throw StoreError("The fresh database " + path_.string() + " cannot be read either: " + again);
}

Database::~Database() {
  Close();
}

void Database::Close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string Database::TryOpen() {
  const std::string file = path_.string();
  const int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, to carry the message; it
    // still has to be closed.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    if (IsContentDamage(rc)) return message;
    throw StoreError("Cannot open the database " + file + ": " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Set before the first query, so that a lock held by another process is waited for. A busy
  // result does not count as damage and would make the open throw.
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));

  // Content faults come back as the reason; anything else is not the file's fault.
  auto run = [&](const std::string& sql,
                 const std::function<void(sqlite3_stmt*)>& onRow) -> std::optional<std::string> {
    Outcome out = Query(db_, sql, onRow);
    if (out.rc == SQLITE_OK) return std::nullopt;
    // Damage leaves the connection open for damaged() below to close. Other errors close it here,
    // since a constructor that throws gets no destructor call.
    if (IsContentDamage(out.rc)) return out.message;
    Close();
    throw StoreError("Cannot open the database " + file + ": " + out.message);
  };
  auto damaged = [&](std::string reason) {
    // Leave the damaged file as it was found: no checkpoint into it on close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    return reason;
  };

  std::vector<std::string> problems;
  if (auto bad =
          run("PRAGMA quick_check", [&](sqlite3_stmt* s) { problems.push_back(ColumnText(s, 0)); }))
    return damaged(*bad);
  if (problems.size() != 1 || problems.front() != "ok") {
    std::string reason = "integrity check failed:";
    for (std::size_t i = 0; i < problems.size() && i < 3; ++i) reason += " " + problems[i];
    return damaged(reason);
  }

  int version = 0;
  if (auto bad =
          run("PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); }))
    return damaged(*bad);
  if (version > kSchemaVersion)
    return damaged("written by a newer schema (version " + std::to_string(version) + ")");

  for (const char* table : kTables) {
    std::vector<ColumnInfo> columns;
    if (auto bad = run(std::string("PRAGMA table_info(") + table + ")", [&](sqlite3_stmt* s) {
          columns.push_back(
              {ColumnText(s, 1), Upper(ColumnText(s, 2)), sqlite3_column_int(s, 5) != 0});
        }))
      return damaged(*bad);
    // No columns means that the table does not exist yet; it is created further down.
    if (!columns.empty() && columns != ExpectedColumns())
      return damaged(std::string("the table ") + table + " has an unexpected layout");
  }

  std::string mode;
  if (auto bad = run("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); }))
    return damaged(*bad);
  if (!inMemory() && mode != "wal")
    Log::Warning("The database " + file + " cannot use write-ahead logging (journal mode " + mode +
                 "); writes stay durable but slower");
  // FULL syncs the log on every commit: a power cut after a write returns loses nothing.
  // The writes of a puzzle game are few, so the cost of the sync does not matter.
  if (auto bad = run("PRAGMA synchronous=FULL", nullptr)) return damaged(*bad);
  for (const char* table : kTables)
    if (auto bad = run(std::string("CREATE TABLE IF NOT EXISTS ") + table +
                           "(key TEXT PRIMARY KEY, type INTEGER, value)",
                       nullptr))
      return damaged(*bad);
  // Stamped last: a setup cut short leaves version 0, and the next open runs it again, with IF NOT
  // EXISTS skipping the tables already made.
  if (version == 0)
    if (auto bad = run("PRAGMA user_version=" + std::to_string(kSchemaVersion), nullptr))
      return damaged(*bad);
  return "";
}

void Database::MoveAside(const std::string& reason) {
  const std::string base = path_.string() + ".corrupt-" + FileStamp(Clock::Now());
  std::string aside = base;
  auto taken = [](const std::string& name) {
    if (Exists(name)) return true;
    for (const char* sidecar : kSidecars)
      if (Exists(name + sidecar)) return true;
    return false;
  };
  // A name is free only if none of its sidecars exist either, so that the moved file is not paired
  // with another database's log. The first alternative ends in -2.
  for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);

  // The -wal must go with its file: replayed into the fresh database it would corrupt it.
  std::vector<std::pair<std::string, std::string>> moves = {{path_.string(), aside}};
  for (const char* sidecar : kSidecars)
    moves.emplace_back(path_.string() + sidecar, aside + sidecar);
  for (const auto& [from, to] : moves) {
    if (!Exists(from)) continue;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
      throw StoreError("The database " + path_.string() + " is damaged (" + reason +
                       ") and cannot be moved aside: renaming " + from + " to " + to +
                       " failed: " + ec.message());
  }
  movedAsidePath_ = aside;
  damageReason_ = reason;
  Log::Error("The database " + path_.string() + " could not be read (" + reason +
             "); it was moved aside to " + aside + " and a fresh database is used");
}

Statement Database::Prepare(std::string_view sql) {
  try {
    return Statement(db_, sql);
  } catch (const StoreError& e) {
    throw StoreError("The database " + path_.string() + ": " + e.what());
  }
}

fs::path Database::DefaultDataDirectory(std::string_view appName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME is passed over for HOME; a relative one would make the
  // folder depend on the working directory.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / appName;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / appName;
  throw StoreError("Cannot find a data directory: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace engine

namespace engine {

void Database::Exec(const char* sql, const char* what) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc == SQLITE_OK) return;
  const std::string message = err ? err : sqlite3_errstr(rc);
  sqlite3_free(err);
  throw StoreError("The database " + path_.string() + ": cannot " + what + ": " + message);
}

bool Database::SqlTransactionGone() const {
  // Autocommit is off exactly while a transaction is open. SQLite can roll back by itself after
  // some errors, such as a full disk, so open_ alone cannot tell.
  return sqlite3_get_autocommit(db_) != 0;
}

void Database::BeginTransaction() {
  if (open_.empty()) {
    // IMMEDIATE takes the write lock now, so contention shows up here and not at a write halfway
    // through.
    Exec("BEGIN IMMEDIATE", "begin a transaction");
  } else {
    // A savepoint here would quietly start a transaction of its own.
    if (SqlTransactionGone())
      throw StoreError("The database " + path_.string() +
                       ": cannot begin a nested transaction: the transaction around it was ended "
                       "by an earlier failure");
    // Nested levels share one name; SQLite resolves it to the innermost savepoint, which matches
    // the top of open_.
    Exec("SAVEPOINT nest", "begin a nested transaction");
  }
  open_.emplace_back();
}

// If a level is open, it is popped whether this commits or throws. A caller that catches the error
// must not roll back again for the same level, or it would undo the one around it.
void Database::CommitTransaction() {
  if (open_.empty())
    throw StoreError("The database " + path_.string() + ": commit without a transaction");
  std::string failure = open_.back().failure;
  if (failure.empty() && SqlTransactionGone())
    failure = "the database ended the transaction after a failure";
  if (!failure.empty()) {
    RollbackTransaction();
    throw StoreError("The database " + path_.string() +
                     ": a write failed inside a transaction, so none of its writes were kept: " +
                     failure);
  }
  try {
    Exec(open_.size() == 1 ? "COMMIT" : "RELEASE nest", "commit a transaction");
  } catch (const StoreError&) {
    RollbackTransaction();
    throw;
  }
  // Inner undos are queued after the outer ones: outer A with inner B, C becomes A, B, C, so a
  // later rollback runs C, B, A.
  OpenTransaction done = std::move(open_.back());
  open_.pop_back();
  // Committed into the transaction around it, so an outer rollback still undoes it.
  if (!open_.empty())
    for (auto& undo : done.undo) open_.back().undo.push_back(std::move(undo));
}

void Database::RollbackTransaction() noexcept {
  if (open_.empty()) return;
  OpenTransaction level = std::move(open_.back());
  open_.pop_back();
  if (!SqlTransactionGone()) {
    char* err = nullptr;
    // The level is already popped, so an empty stack means it was the outermost. ROLLBACK TO
    // undoes the writes but keeps the savepoint, hence the RELEASE.
    const char* sql = open_.empty() ? "ROLLBACK" : "ROLLBACK TO nest; RELEASE nest";
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK)
      Log::Error("The database " + path_.string() + ": cannot roll back a transaction: " +
                 (err ? std::string(err) : std::string(sqlite3_errstr(rc))));
    sqlite3_free(err);
  }
  RunUndo(level);
  // When SQLite dropped the whole transaction, the levels around this one lost their writes too.
  if (SqlTransactionGone())
    for (auto& outer : open_)
      if (outer.failure.empty()) outer.failure = "the database ended the transaction after a failure";
}

void Database::RunUndo(OpenTransaction& level) noexcept {
  // Newest first, so that a value written twice ends at its oldest state: 1 to 2 to 3 is undone to
  // 2, then to 1. A std::exception from one callback is logged and the rest still run.
  for (auto it = level.undo.rbegin(); it != level.undo.rend(); ++it) {
    try {
      (*it)();
    } catch (const std::exception& e) {
      Log::Error("The database " + path_.string() + ": undoing a rolled-back write failed: " +
                 e.what());
    }
  }
}

// Keeps the first failure of the innermost level, which makes CommitTransaction refuse it. Rolling
// that level back discards the note with it, so the level around it can still commit if SQLite
// kept the transaction.
void Database::NoteFailedWrite(const std::string& message) {
  if (!open_.empty() && open_.back().failure.empty()) open_.back().failure = message;
}

// Outside a transaction the callback is dropped, as there is no level whose rollback could run it.
void Database::OnRollback(std::function<void()> undo) {
  if (!open_.empty() && undo) open_.back().undo.push_back(std::move(undo));
}

}  // namespace engine
