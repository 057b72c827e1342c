#pragma once
// One prepared SQLite statement, prepared once and reused. Values only ever reach SQL through
// the Bind calls. Failures throw StoreError with SQLite's message; callers add file and key.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Statement {
 public:
  enum class Column { Integer, Real, Text, Blob, Null };

  // Resets the statement when a use ends, so that no read transaction stays open between
  // uses (an open one would keep the WAL from being checkpointed).
  class Use {
   public:
    explicit Use(Statement& statement) : statement_(statement) {}
    ~Use() { statement_.Reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Statement& statement_;
  };

  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  [[nodiscard]] Use Begin() { return Use(*this); }

  // Parameters count from 1, as in SQL's ?1.
  void BindInt64(int index, std::int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view text);

  // True while a row is available; false once the statement has run to its end.
  bool Step();
  // Runs a statement that yields no rows.
  void Run();
  void Reset();

  Column Kind(int column) const;
  std::int64_t Int64(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;

 private:
  void Check(int rc, const char* what) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
