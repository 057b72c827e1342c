// Values written in one transaction reach the file together or not at all: a kill, an
// exception or a failed write before the commit leaves none of them; nested transactions undo
// only their own part; memory that mirrors a value is put back when its write is undone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/Database.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveFile.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreTransaction.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::Database;
using engine::PrefStore;
using engine::SaveFile;
using engine::StoreError;
using engine::StoreTransaction;

// Opens a database with both stores on top of it. Members are built in the order declared, so db
// must stay first: the two stores take it in their constructors and are destroyed before it.
struct Reopened {
  explicit Reopened(const std::filesystem::path& path) : db(path), prefs(db), file(db) {}
  Database db;
  PrefStore prefs;
  SaveFile file;
};

TEST(StoreTransaction, CommittedWritesArriveTogetherAndReadsInsideSeeThem) {
  storetest::TempDir dir;
  {
    // The scope closes this database before the second Reopened, so the checks after it read what
    // reached the file.
    Reopened s(dir / "player.db");
    s.prefs.SetInt("TotalLevelNum", 4);
    StoreTransaction tx(s.db);
    s.prefs.SetInt("TotalLevelNum", 5);
    s.prefs.SetFloat("TotalMoney", 12.0f);
    s.file.Save("album", 3);
    EXPECT_EQ(s.prefs.GetInt("TotalLevelNum", 0), 5);
    EXPECT_EQ(s.file.Load("album", 0), 3);
    tx.Commit();
    EXPECT_EQ(s.db.transactionDepth(), 0);
  }
  Reopened s(dir / "player.db");
  EXPECT_EQ(s.prefs.GetInt("TotalLevelNum", 0), 5);
  EXPECT_EQ(s.prefs.GetFloat("TotalMoney", 0.0f), 12.0f);
  EXPECT_EQ(s.file.Load("album", 0), 3);
}

TEST(StoreTransaction, AnythingButACommitLeavesNoneOfItsWrites) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  struct Case {
    const char* name;
    std::function<void(Reopened&)> write;
    bool throws;
  };
  const std::vector<Case> cases = {
      {"an exception in the body",
       [](Reopened& s) {
         StoreTransaction::Run(s.db, [&] {
           s.prefs.SetInt("ParentLevelNum", 9);
           throw std::runtime_error("the body failed");
         });
       },
       true},
      {"a scope left without Commit",
       [](Reopened& s) {
         StoreTransaction tx(s.db);
         s.prefs.SetInt("ParentLevelNum", 9);
       },
       false},
      {"a failed write whose error the caller swallowed",
       [](Reopened& s) {
         StoreTransaction::Run(s.db, [&] {
           s.prefs.SetInt("ParentLevelNum", 9);
           try {
             // The NaN is refused with a StoreError. Swallowing it does not clear the failure: Run
             // still throws at the commit, and the good writes on either side of it are undone
             // too.
             s.prefs.SetFloat("TotalMoney", std::nanf(""));
           } catch (const StoreError&) {
           }
           s.prefs.SetInt("TotalLevelNum", 9);
         });
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Reopened s(path);
      s.prefs.SetInt("ParentLevelNum", 1);
      s.prefs.SetInt("TotalLevelNum", 1);
      if (c.throws)
        EXPECT_ANY_THROW(c.write(s));
      else
        c.write(s);
      EXPECT_EQ(s.db.transactionDepth(), 0);
      // Checked through the still open database and again after reopening, since a value undone in
      // the file could linger in memory.
      EXPECT_EQ(s.prefs.GetInt("ParentLevelNum", 0), 1);
      s.prefs.SetInt("Later", 1);  // the database takes writes again
    }
    Reopened s(path);
    EXPECT_EQ(s.prefs.GetInt("ParentLevelNum", 0), 1);
    EXPECT_EQ(s.prefs.GetInt("TotalLevelNum", 0), 1);
    EXPECT_EQ(s.prefs.GetInt("Later", 0), 1);
  }
}

TEST(StoreTransaction, AFailedWriteNamesItselfInTheCommitsError) {
  Database db(Database::kInMemory);
  PrefStore prefs(db);
  try {
    StoreTransaction::Run(db, [&] {
      try {
        prefs.SetFloat("TotalMoney", std::nanf(""));
      } catch (const StoreError&) {
      }
    });
    FAIL() << "the commit went through";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("\"TotalMoney\""), std::string::npos) << e.what();
  }
}

TEST(StoreTransaction, NestedOnesUndoOnlyTheirOwnPart) {
  Database db(Database::kInMemory);
  PrefStore prefs(db);
  // Inner rolled back, outer committed.
  StoreTransaction::Run(db, [&] {
    prefs.SetInt("outer", 1);
    // EXPECT_ANY_THROW catches the inner exception inside the outer body; if it escaped, the outer
    // transaction would be rolled back too.
    EXPECT_ANY_THROW(StoreTransaction::Run(db, [&] {
      prefs.SetInt("inner", 1);
      EXPECT_EQ(db.transactionDepth(), 2);
      throw std::runtime_error("inner failed");
    }));
    EXPECT_FALSE(prefs.HasKey("inner"));
    prefs.SetInt("after", 1);
  });
  EXPECT_EQ(prefs.GetInt("outer", 0), 1);
  EXPECT_FALSE(prefs.HasKey("inner"));
  EXPECT_EQ(prefs.GetInt("after", 0), 1);

  // Inner committed, outer rolled back: the inner writes go with it.
  {
    // Never committed, so leaving the scope takes outer from 2 back to 1 and removes inner,
    // although the inner Run had committed it.
    StoreTransaction outer(db);
    prefs.SetInt("outer", 2);
    StoreTransaction::Run(db, [&] { prefs.SetInt("inner", 2); });
    EXPECT_EQ(prefs.GetInt("inner", 0), 2);
  }
  EXPECT_EQ(prefs.GetInt("outer", 0), 1);
  EXPECT_FALSE(prefs.HasKey("inner"));
}

TEST(StoreTransaction, UndoActionsRunNewestFirstOnlyWhenTheirWritesAreUndone) {
  Database db(Database::kInMemory);
  storetest::LogCapture log;
  std::vector<std::string> undone;
  // No transaction is open, so there is nothing to undo: the action neither runs now nor is kept
  // for a later rollback.
  db.OnRollback([&] { undone.push_back("outside any transaction"); });

  StoreTransaction::Run(db, [&] { db.OnRollback([&] { undone.push_back("committed"); }); });
  EXPECT_TRUE(undone.empty());

  {
    StoreTransaction outer(db);
    db.OnRollback([&] { undone.push_back("outer"); });
    StoreTransaction::Run(db, [&] { db.OnRollback([&] { undone.push_back("inner, committed"); }); });
    EXPECT_ANY_THROW(StoreTransaction::Run(db, [&] {
      db.OnRollback([&] { undone.push_back("inner, rolled back"); });
      throw std::runtime_error("inner failed");
    }));
    EXPECT_EQ(undone, std::vector<std::string>{"inner, rolled back"});
    // Registered last, so it runs first when outer is rolled back. Its exception is logged and the
    // older actions still run: the one inherited from the committed inner transaction, then
    // outer's own.
    db.OnRollback([&] { throw std::runtime_error("a faulty undo"); });
  }
  EXPECT_EQ(undone, (std::vector<std::string>{"inner, rolled back", "inner, committed", "outer"}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << "the faulty undo is reported";
}

TEST(StoreTransaction, ABeginThatCannotTakeTheLockThrowsAndOpensNothing) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  Database db(path, std::chrono::milliseconds(50));
  PrefStore prefs(db);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
  // StoreTransaction constructor below already meets it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    StoreTransaction tx(db);
    ADD_FAILURE() << "began while another connection held the write lock";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
  // A constructor that throws gets no destructor call, so the failed begin itself must leave the
  // depth at 0.
  EXPECT_EQ(db.transactionDepth(), 0);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  StoreTransaction::Run(db, [&] { prefs.SetInt("TotalLevelNum", 2); });
  EXPECT_EQ(prefs.GetInt("TotalLevelNum", 0), 2);
}

// Win n = 4 leaves the counters at 4, 5 and 5. Dying midway means the first two are written and
// the third is not; SIGKILL cannot be caught, so no destructor gets to roll back.
void WriteWin(PrefStore& prefs, int n, bool dieMidway = false) {
  prefs.SetInt("PreLastLevelNum", n);
  prefs.SetInt("ParentLevelNum", n + 1);
  if (dieMidway) raise(SIGKILL);
  prefs.SetInt("TotalLevelNum", n + 1);
}

// Runs in the forked child only: writes the three counters of a win, over and over, each win
// in one transaction, and never returns. With `dieAt`, it kills itself in the middle of that win.
[[noreturn]] void WinUntilKilled(const std::filesystem::path& path, int report, int dieAt) {
  try {
    Database db(path);
    PrefStore prefs(db);
    // Win n stores n + 1 as the total, so a new child carries on where the killed one stopped; an
    // empty file starts at 1.
    for (int n = prefs.GetInt("TotalLevelNum", 1);; ++n) {
      StoreTransaction::Run(db, [&] { WriteWin(prefs, n, n == dieAt); });
      // Sent only after the commit, so a reported win is one that must survive the kill.
      if (write(report, &n, sizeof n) != sizeof n) _exit(3);
    }
  } catch (...) {
    // _exit skips the exit handlers and stream flushes the child inherited from the test process.
    _exit(2);
  }
}

TEST(StoreTransaction, AKillNeverTearsAWin) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  // Killed from outside at a random moment, and on the last round from inside the win itself.
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    const bool last = round == kRounds - 1;
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // In the last round the child starts at the stored total T and dies in win T + 5, after
      // committing T to T + 4. The other rounds pass -1, which matches no win.
      WinUntilKilled(path, fds[1], last ? Reopened(path).prefs.GetInt("TotalLevelNum", 1) + 5 : -1);
    }
    // Otherwise the parent would hold the pipe open itself, and read would never report its end
    // after the child's death, which the last round waits for.
    close(fds[1]);
    int reported = 0;
    // Takes 40, 57, 74, 91 and 108 reports in the first five rounds; the last round reads until
    // the pipe ends.
    for (int wins = 0; (last || wins < 40 + 17 * round) && read(fds[0], &reported, sizeof reported) > 0;)
      ++wins;
    if (!last) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, exit code " << WEXITSTATUS(status);

    Reopened s(path);
    const int total = s.prefs.GetInt("TotalLevelNum", -1);
    // The child may commit more wins than were read before the signal, so the total is at least
    // reported + 1, not exactly that.
    EXPECT_GT(total, reported);
    // If T is 100 in the last round, the torn win 105 must leave 104, 105 and 105; half applied,
    // it would show 105 and 106 beside a total of 105.
    EXPECT_EQ(s.prefs.GetInt("ParentLevelNum", -1), total);
    EXPECT_EQ(s.prefs.GetInt("PreLastLevelNum", -1), total - 1);
  }
}

}  // namespace
