/*
 * Ties a database transaction to a scope, remembering its nesting depth so that transactions end
 * innermost first.
 */
#include "engine/store/StoreTransaction.h"

#include <cassert>

namespace engine {

StoreTransaction::StoreTransaction(Database& db) : db_(db) {
  db_.BeginTransaction();
  depth_ = db_.transactionDepth();
}

StoreTransaction::~StoreTransaction() {
  Rollback();
}

void StoreTransaction::Commit() {
  if (done_) return;
  assert(db_.transactionDepth() == depth_ && "a transaction inside this one is still open");
  // Set before the call, so that when the commit throws, the destructor doesn't roll back a second
  // time.
  done_ = true;
  db_.CommitTransaction();
}

void StoreTransaction::Rollback() noexcept {
  if (done_) return;
  assert(db_.transactionDepth() == depth_ && "a transaction inside this one is still open");
  done_ = true;
  db_.RollbackTransaction();
}

}  // namespace engine
