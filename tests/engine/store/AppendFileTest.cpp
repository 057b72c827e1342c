// Lines appended to a capped file: nothing lost below the cap, one older generation kept
// beside it, and failures that name the file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/store/AppendFile.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreError.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::AppendFile;

// A last line without a newline is still returned, so this can't show whether the file ends in
// one. An empty line comes back as an empty string, and a file that can't be opened as an empty
// vector.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AppendFile, LinesGoInOrderAndTheFoldersAreMade) {
  storetest::TempDir dir;
  AppendFile file(dir / "a/b/events.ndjson", 1024);
  file.AppendLine("one");
  file.AppendLine("");
  file.AppendLine("three");
  EXPECT_EQ(Lines(file.path()), (std::vector<std::string>{"one", "", "three"}));
  // The generation number goes before the extension, in the same folder.
  EXPECT_EQ(file.rotatedPath(), dir / "a/b/events.1.ndjson");
}

TEST(AppendFile, ALineTornByACrashIsClosedBeforeTheNextOne) {
  storetest::TempDir dir;
  AppendFile file(dir / "events.ndjson", 1024);
  file.AppendLine("whole");
  {
    // The second stream appends while `file` is still alive, so the torn end has to be noticed at
    // the next append, not only at construction. The block closes the stream, which flushes it
    // before that append.
    std::ofstream torn(file.path(), std::ios::binary | std::ios::app);
    torn << "{\"event\":\"le";  // the write a crash cut short
  }
  file.AppendLine("next");
  EXPECT_EQ(Lines(file.path()), (std::vector<std::string>{"whole", "{\"event\":\"le", "next"}));
}

// Each line is 9 bytes with its newline, so a cap of 20 holds two and the third rotates.
TEST(AppendFile, AFullFileMovesAsideAndOnlyOneOlderGenerationStays) {
  storetest::TempDir dir;
  AppendFile file(dir / "events.ndjson", 20);
  for (const char* line : {"line0001", "line0002", "line0003", "line0004", "line0005"}) file.AppendLine(line);
  EXPECT_EQ(Lines(file.path()), (std::vector<std::string>{"line0005"}));
  EXPECT_EQ(Lines(file.rotatedPath()), (std::vector<std::string>{"line0003", "line0004"}));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"events.1.ndjson", "events.ndjson"}));
  EXPECT_LE(std::filesystem::file_size(file.path()), 20u);
}

TEST(AppendFile, ALineLongerThanTheCapIsStillWritten) {
  storetest::TempDir dir;
  AppendFile file(dir / "events.ndjson", 4);
  // The first line takes 22 bytes with its newline, over the cap on its own. The second line then
  // finds a full file and moves it aside.
  file.AppendLine("much longer than four");
  file.AppendLine("again longer");
  EXPECT_EQ(Lines(file.path()), (std::vector<std::string>{"again longer"}));
  EXPECT_EQ(Lines(file.rotatedPath()), (std::vector<std::string>{"much longer than four"}));
}

TEST(AppendFile, AnUnwritablePathThrowsNamingTheFile) {
  storetest::TempDir dir;
  std::filesystem::create_directories(dir / "events.ndjson");  // a folder where the file should be
  // Built outside the try block: construction has to succeed, and the error is expected from the
  // append.
  AppendFile file(dir / "events.ndjson", 1024);
  try {
    file.AppendLine("x");
    FAIL() << "no error";
  } catch (const engine::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "events.ndjson").string()), std::string::npos) << e.what();
  }
}

TEST(AppendFile, TheDataDirectoryIsTheSaveFolderOnlyForAStoreOnDisk) {
  storetest::TempDir dir;
  {
    // The block ends this runtime and its in-memory store before the second one starts. An
    // in-memory store has no folder, so the answer is empty, just as it is before any store is
    // installed.
    engine::Runtime runtime;
    EXPECT_TRUE(AppendFile::DataDirectory().empty());
    engine::PlayerStore::Install(engine::Database::kInMemory);
    EXPECT_TRUE(AppendFile::DataDirectory().empty());
  }
  engine::Runtime runtime;
  engine::PlayerStore::Install(dir / "save/player.db");
  EXPECT_EQ(AppendFile::DataDirectory(), dir / "save");
}

}  // namespace
