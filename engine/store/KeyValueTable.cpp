/*
 * Runs the reads and writes of one table through prepared statements kept for the life of the
 * object. A typed read calls Seek, which finds the row and checks it, then takes the value off
 * that same row; the narrowing reads add a range check. Typed writes share the upsert in Write. A
 * key without a usable value comes back as nullopt, while a statement that fails throws
 * StoreError, and a failed write also marks the open transaction.
 */
#include "engine/store/KeyValueTable.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/StoreError.h"

namespace engine {
namespace {

const char* ColumnName(Statement::Column column) {
  switch (column) {
    case Statement::Column::Integer:
      return "an integer";
    case Statement::Column::Real:
      return "a real";
    case Statement::Column::Text:
      return "a text";
    case Statement::Column::Blob:
      return "a blob";
    case Statement::Column::Null:
      return "null";
  }
  return "?";
}

}  // namespace

// SQL cannot bind a table name as a parameter, so it is joined into the text. The statements use
// table_, not the moved-from `table`, which works because table_ is declared before them. The
// upsert replaces tag and value together: a key saved as an integer and then as a text keeps only
// the text.
KeyValueTable::KeyValueTable(Database& db, std::string table)
    : db_(db),
      table_(std::move(table)),
      select_(db.Prepare("SELECT type, value FROM " + table_ + " WHERE key = ?1")),
      upsert_(db.Prepare(
          "INSERT INTO " + table_ +
          "(key, type, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value")),
      exists_(db.Prepare("SELECT 1 FROM " + table_ + " WHERE key = ?1")),
      delete_(db.Prepare("DELETE FROM " + table_ + " WHERE key = ?1")),
      deleteAll_(db.Prepare("DELETE FROM " + table_)) {}

std::string KeyValueTable::Describe(std::string_view key) const {
  return "key \"" + std::string(key) + "\" in " + db_.path().string() + " (" + table_ + ")";
}

// For reads only: it leaves the open transaction unmarked, since a failed read changed nothing
// that a commit would have to hold back.
void KeyValueTable::Fail(const char* action, std::string_view key, const StoreError& e) const {
  throw StoreError(std::string("Cannot ") + action + " " + Describe(key) + ": " + e.what());
}

void KeyValueTable::FailWrite(const char* action, std::string_view key,
                              const std::string& problem) const {
  const std::string message = std::string("Cannot ") + action + " " + Describe(key) + ": " + problem;
  // The transaction around the write must not commit the writes beside it.
  db_.NoteFailedWrite(message);
  throw StoreError(message);
}

// The set is never cleared, so a pair that has warned stays silent for the life of the table
// object, even if the key is rewritten or the problem is a different one. Asking for "coins" as
// Int twice warns once; asking for it as Float then warns again.
void KeyValueTable::WarnOnce(std::string_view key, ValueType asked, const std::string& problem) {
  if (!warned_.emplace(std::string(key), static_cast<int>(asked)).second) return;
  Log::Warning("The " + Describe(key) + " " + problem + "; read as " +
               ValueTypeName(static_cast<int>(asked)) + ", the default is used");
}

bool KeyValueTable::Seek(std::string_view key, ValueType type, Statement::Column column) {
  try {
    select_.BindText(1, key);
    // A missing row is the normal case of a key not yet written, so it gives no warning.
    if (!select_.Step()) return false;
  } catch (const StoreError& e) {
    Fail("read", key, e);
  }
  const int tag = static_cast<int>(select_.Int64(0));
  if (select_.Kind(0) != Statement::Column::Integer || tag != static_cast<int>(type)) {
    WarnOnce(key, type, std::string("holds a value of type ") + ValueTypeName(tag));
    return false;
  }
  // SQLite converts on read instead of refusing: a text "abc" read as an integer would give 0 and
  // pass for a stored value.
  if (select_.Kind(1) != column) {
    WarnOnce(key, type,
             std::string("is tagged ") + ValueTypeName(tag) + " but holds " +
                 ColumnName(select_.Kind(1)));
    return false;
  }
  return true;
}

std::optional<std::int64_t> KeyValueTable::ReadInteger(std::string_view key, ValueType type) {
  auto use = select_.Begin();
  // Seek leaves the statement on the row, so column 1 is read while `use` is still in scope.
  if (!Seek(key, type, Statement::Column::Integer)) return std::nullopt;
  return select_.Int64(1);
}

std::optional<double> KeyValueTable::ReadReal(std::string_view key, ValueType type) {
  auto use = select_.Begin();
  if (!Seek(key, type, Statement::Column::Real)) return std::nullopt;
  return select_.Double(1);
}

std::optional<std::string> KeyValueTable::ReadText(std::string_view key, ValueType type) {
  auto use = select_.Begin();
  if (!Seek(key, type, Statement::Column::Text)) return std::nullopt;
  return select_.Text(1);
}

std::optional<int> KeyValueTable::ReadInt(std::string_view key) {
  const auto stored = ReadInteger(key, ValueType::Int);
  if (!stored) return std::nullopt;
  // With a 32-bit int, a stored 3000000000 is above 2147483647 and reads as absent; the bare cast
  // would turn it into -1294967296.
  if (*stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max()) {
    WarnOnce(key, ValueType::Int, "holds " + std::to_string(*stored) + ", beyond an int");
    return std::nullopt;
  }
  return static_cast<int>(*stored);
}

std::optional<float> KeyValueTable::ReadFloat(std::string_view key) {
  const auto stored = ReadReal(key, ValueType::Float);
  if (!stored) return std::nullopt;
  // Infinity passes, as a float can hold it. A finite 1e39 is above the largest float, about
  // 3.4e38, and converting it would be undefined behaviour.
  if (std::isfinite(*stored) && std::fabs(*stored) > std::numeric_limits<float>::max()) {
    WarnOnce(key, ValueType::Float, "holds " + std::to_string(*stored) + ", beyond a float");
    return std::nullopt;
  }
  return static_cast<float>(*stored);
}

template <class Bind>
void KeyValueTable::Write(std::string_view key, ValueType type, Bind&& bind) {
  auto use = upsert_.Begin();
  try {
    upsert_.BindText(1, key);
    upsert_.BindInt64(2, static_cast<int>(type));
    // `bind` fills parameter 3 with the value. It runs inside the try so that a failed bind is
    // reported and marked like a failed write.
    bind(upsert_);
    upsert_.Run();
  } catch (const StoreError& e) {
    FailWrite("write", key, e.what());
  }
}

void KeyValueTable::WriteInteger(std::string_view key, ValueType type, std::int64_t value) {
  Write(key, type, [&](Statement& s) { s.BindInt64(3, value); });
}

// The refusal of NaN goes through FailWrite, so it also fails the transaction around it, although
// no statement has run. Infinity is let through.
void KeyValueTable::WriteReal(std::string_view key, ValueType type, double value) {
  // SQLite would store NaN as NULL, which reads back as no value at all.
  if (std::isnan(value)) FailWrite("write", key, "the value is not a number");
  Write(key, type, [&](Statement& s) { s.BindDouble(3, value); });
}

void KeyValueTable::WriteText(std::string_view key, ValueType type, std::string_view value) {
  Write(key, type, [&](Statement& s) { s.BindText(3, value); });
}

// Looks at the key alone, so it can return true for a row that a typed read treats as absent.
bool KeyValueTable::Has(std::string_view key) {
  auto use = exists_.Begin();
  try {
    exists_.BindText(1, key);
    return exists_.Step();
  } catch (const StoreError& e) {
    Fail("read", key, e);
  }
}

void KeyValueTable::Delete(std::string_view key) {
  auto use = delete_.Begin();
  try {
    delete_.BindText(1, key);
    delete_.Run();
  } catch (const StoreError& e) {
    FailWrite("delete", key, e.what());
  }
}

// Builds its own message because Describe needs a key, but marks the transaction before throwing,
// as FailWrite does.
void KeyValueTable::DeleteAll() {
  auto use = deleteAll_.Begin();
  try {
    deleteAll_.Run();
  } catch (const StoreError& e) {
    const std::string message =
        "Cannot delete all keys in " + db_.path().string() + " (" + table_ + "): " + e.what();
    db_.NoteFailedWrite(message);
    throw StoreError(message);
  }
}

}  // namespace engine
