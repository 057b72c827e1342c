// A process killed with SIGKILL in the middle of writing loses no write that had returned,
// and leaves a database that opens without recovery.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/store/Database.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveFile.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::Database;
using engine::PrefStore;
using engine::SaveFile;
using nlohmann::json;

json Rows(int n) {
  json rows = json::array();
  for (int i = 0; i < 20; ++i) rows.push_back({{"n", n}, {"name", "player " + std::to_string(i)}});
  return rows;
}

// Runs in the forked child only: it opens its own connection and never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int report) {
  try {
    Database db(path);
    PrefStore prefs(db);
    SaveFile file(db);
    for (int n = prefs.GetInt("counter", 0) + 1;; ++n) {
      prefs.SetInt("counter", n);
      file.Save("rows", Rows(n));
      file.Save("counter", n);
      if (write(report, &n, sizeof n) != sizeof n) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

TEST(KillSurvival, CommittedWritesSurviveSigkill) {
  storetest::TempDir dir;
  const auto path = dir / "player.db";
  int last = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(path, fds[1]);
    }
    close(fds[1]);
    const int target = last + 150;
    int reported = 0;
    while (last < target && read(fds[0], &reported, sizeof reported) == sizeof reported)
      last = reported;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reports sent between the last read and the kill.
    while (read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended on its own, exit code " << WEXITSTATUS(status);
    ASSERT_GE(last, target);

    storetest::LogCapture log;
    Database db(path);
    EXPECT_FALSE(db.recoveredFromDamage());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    // The child may have committed one write more than it managed to report.
    const int pref = PrefStore(db).GetInt("counter", -1);
    EXPECT_GE(pref, last);
    EXPECT_LE(pref, last + 1);
    SaveFile file(db);
    const int saved = file.Load("counter", -1);
    EXPECT_GE(saved, last);
    EXPECT_LE(saved, pref);
    const json rows = file.LoadJson("rows", json());
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_GE(rows[0]["n"].get<int>(), saved);
    EXPECT_LE(rows[0]["n"].get<int>(), pref);
    last = pref;
  }
}

}  // namespace
