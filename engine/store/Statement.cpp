/*
 * Wraps one prepared SQL statement. A caller binds values, then calls Step until it returns false,
 * or Run when the rows don't matter; the column readers look at the row Step last reached. Reset
 * makes the statement ready for new values, and Use calls it when a scope ends.
 */
#include "engine/store/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/StoreError.h"

namespace engine {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    // Copied before sqlite3_finalize, which may change the connection's error text. A constructor
    // that throws gets no destructor call, so the statement is released here.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw StoreError("cannot prepare \"" + std::string(sql) + "\": " + message);
  }
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far is freed before the other's is taken over. The source is left with
    // nulls, and finalizing null does nothing.
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

void Statement::Check(int rc, const char* what) const {
  if (rc == SQLITE_OK) return;
  throw StoreError(std::string(what) + " failed: " + sqlite3_errmsg(db_) + " (" +
                   sqlite3_errstr(rc) + ")");
}

void Statement::BindInt64(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(stmt_, index, value), "binding an integer");
}

void Statement::BindDouble(int index, double value) {
  Check(sqlite3_bind_double(stmt_, index, value), "binding a number");
}

void Statement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite take its own copy, so the viewed text may be gone by the time Step
  // runs.
  Check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "binding a text");
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // sqlite3_errmsg must be read before the reset that Use performs.
  throw StoreError(std::string(sqlite3_errmsg(db_)) + " (" + sqlite3_errstr(rc) + ")");
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() {
  // The result code is dropped because it only repeats the failure of the last step, which Step
  // has already thrown.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

Statement::Column Statement::Kind(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return Column::Integer;
    case SQLITE_FLOAT:
      return Column::Real;
    case SQLITE_TEXT:
      return Column::Text;
    case SQLITE_BLOB:
      return Column::Blob;
    default:
      return Column::Null;
  }
}

std::int64_t Statement::Int64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double Statement::Double(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Asked for after the text, since sqlite3_column_text may convert the value and so change its
  // byte count.
  const int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace engine
