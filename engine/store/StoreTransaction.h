#pragma once
// Groups writes that must agree (a win's counters and its reward, a price and the balance):
// either all of them reach the file or none does. Reads inside see its writes.
//
//   StoreTransaction tx(db);
//   prefs.SetInt("ParentLevelNum", 4);
//   prefs.SetInt("TotalLevelNum", 4);
//   tx.Commit();
//
// One left without Commit (an exception, an early return) rolls back. Transactions nest: an
// inner one commits into the one around it, and rolling it back undoes only its own writes.
#include <type_traits>
#include <utility>

#include "engine/store/Database.h"

namespace engine {

class StoreTransaction {
 public:
  explicit StoreTransaction(Database& db);
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  // Throws StoreError, with everything rolled back, when the commit or a write inside failed.
  void Commit();
  void Rollback() noexcept;

  // Runs `body` in a transaction: committed when it returns, rolled back when it throws (the
  // exception goes on to the caller).
  template <class Fn>
  static decltype(auto) Run(Database& db, Fn&& body) {
    StoreTransaction tx(db);
    if constexpr (std::is_void_v<std::invoke_result_t<Fn&>>) {
      body();
      tx.Commit();
    } else {
      auto result = body();
      tx.Commit();
      return result;
    }
  }

 private:
  Database& db_;
  int depth_;
  bool done_ = false;
};

}  // namespace engine
