// Packed-asset archives: what is written comes back byte for byte, and every fault names the file.
#include "engine/assets/ZipArchive.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"

namespace {

using engine::AssetError;
using engine::ZipArchive;
namespace fs = std::filesystem;

// Gives a test an empty folder of its own and collects the messages logged at Error level, since
// Write reports its faults through the log and its return value.
class ZipArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path keeps tests apart when they run side by side in separate
    // processes.
    dir_ = fs::temp_directory_path() /
           ("ringsort-zip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was aborted never reached TearDown, so leftovers are cleared before the test as
    // well as after it.
    fs::remove_all(dir_);
    // The sink captures this fixture, so it must be taken out again before the fixture dies.
    // SetSink hands back the sink it replaces, which TearDown puts in place.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      if (level == engine::LogLevel::Error) errors_.push_back(msg);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink_);
    fs::remove_all(dir_);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  std::vector<std::string> errors_;
  engine::Log::Sink previousSink_;
};

std::string Binary() {
  std::string s;
  // Because 37 is odd, i * 37 modulo 256 runs through all 256 byte values before it repeats, so
  // 1024 bytes hold each value four times, zero bytes and values above 127 included. For example,
  // i = 7 gives 259, which is stored as 3.
  for (int i = 0; i < 1024; ++i) s.push_back(static_cast<char>((i * 37) & 0xff));
  return s;
}

TEST_F(ZipArchiveTest, EntriesComeBackByteForByteInTheirOrder) {
  const std::vector<ZipArchive::Entry> entries = {
      {"Level3.json", R"({"name": "Level3", "components": []})"},
      {"bytes.bin", Binary()},
      {"empty.txt", ""},
      {"deep/inside/folder.json", std::string(200000, 'x')},  // compresses to almost nothing
      {"关卡.json", "{}"},
  };
  const std::string path = PathOf("sub/folder/level3.prefab");
  ASSERT_TRUE(ZipArchive::Write(path, entries)) << "the folders are created on the way";
  ZipArchive zip(path);
  EXPECT_EQ(zip.path(), path);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : entries) {
    names.push_back(name);
    EXPECT_TRUE(zip.Contains(name)) << name;
    EXPECT_EQ(zip.Read(name), bytes) << name;
  }
  // The names must come back in the order they were written, not sorted.
  EXPECT_EQ(zip.EntryNames(), names);
  EXPECT_FALSE(zip.Contains("level3.json")) << "names are matched exactly";
}

TEST_F(ZipArchiveTest, AnArchiveWithoutEntriesIsStillWritten) {
  const std::string path = PathOf("empty.zip");
  ASSERT_TRUE(ZipArchive::Write(path, {}));
  ZipArchive zip(path);
  EXPECT_TRUE(zip.EntryNames().empty());
}

TEST_F(ZipArchiveTest, WritingAgainReplacesTheWholeArchive) {
  const std::string path = PathOf("a.zip");
  ASSERT_TRUE(ZipArchive::Write(path, {{"old.json", "1"}, {"kept.json", "2"}}));
  // The second write does not merge: old.json is gone and kept.json has its new content.
  ASSERT_TRUE(ZipArchive::Write(path, {{"kept.json", "3"}}));
  ZipArchive zip(path);
  EXPECT_EQ(zip.EntryNames(), std::vector<std::string>{"kept.json"});
  EXPECT_EQ(zip.Read("kept.json"), "3");
}

TEST_F(ZipArchiveTest, BadEntryNamesAreRefusedAndLeaveTheOldFile) {
  const std::string path = PathOf("a.zip");
  ASSERT_TRUE(ZipArchive::Write(path, {{"first.json", "1"}}));
  struct Case {
    const char* what;
    std::vector<ZipArchive::Entry> entries;
    const char* inMessage;
  };
  // The bad entry comes after good ones in both cases, so a writer that stops halfway would
  // already have had something to write. The first archive must still be readable afterwards.
  const std::vector<Case> cases = {
      {"twice", {{"x.json", "1"}, {"y.json", "2"}, {"x.json", "3"}}, "\"x.json\" appears twice"},
      {"unnamed", {{"x.json", "1"}, {"", "2"}}, "without a name"},
  };
  for (const Case& c : cases) {
    // Messages pile up over the whole test, so the list is emptied to count just the one this case
    // logs.
    errors_.clear();
    EXPECT_FALSE(ZipArchive::Write(path, c.entries)) << c.what;
    ASSERT_EQ(errors_.size(), 1u) << c.what;
    EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(c.inMessage), std::string::npos) << errors_[0];
    ZipArchive zip(path);
    EXPECT_EQ(zip.Read("first.json"), "1") << c.what;
  }
}

TEST_F(ZipArchiveTest, AnUnwritablePlaceIsReportedNotThrown) {
  const std::string blocker = PathOf("file");
  // Creates a plain file whose path is then used as if it were a folder.
  ASSERT_TRUE(ZipArchive::Write(blocker, {{"a", "b"}}));
  // A folder cannot be made below a file.
  EXPECT_FALSE(ZipArchive::Write(blocker + "/inside/x.zip", {{"a", "b"}}));
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find(blocker + "/inside/x.zip"), std::string::npos) << errors_.back();
}

TEST_F(ZipArchiveTest, OpeningFaultsNameTheFile) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "notzip.prefab") << "this is no zip archive, only some text that is long enough";
  struct Case {
    std::string path;
    const char* inDetail;
  };
  const std::vector<Case> cases = {
      {PathOf("missing.prefab"), "not found"},
      {PathOf("notzip.prefab"), "cannot open"},
      {dir_.string(), "not found"},  // a folder is no archive
  };
  for (const Case& c : cases) {
    try {
      ZipArchive zip(c.path);
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would return from the
      // test.
      ADD_FAILURE() << c.path << " opened";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), c.path);
      EXPECT_NE(e.detail().find(c.inDetail), std::string::npos) << e.what();
    }
  }
}

TEST_F(ZipArchiveTest, AMissingEntryNamesTheArchiveAndTheEntry) {
  const std::string path = PathOf("level1.prefab");
  ASSERT_TRUE(ZipArchive::Write(path, {{"Level1.json", "{}"}}));
  ZipArchive zip(path);
  try {
    zip.Read("Level2.json");
    ADD_FAILURE() << "read an entry that is not there";
  } catch (const AssetError& e) {
    // The error splits the fault in two: file() is the archive and place() holds the entry that
    // was asked for.
    EXPECT_EQ(e.file(), path);
    EXPECT_NE(e.place().find("Level2.json"), std::string::npos) << e.what();
  }
}

TEST_F(ZipArchiveTest, ADamagedEntryIsAnErrorNotWrongBytes) {
  const std::string path = PathOf("damaged.zip");
  std::string text;
  // The numbers jump about (0, 7919, 5831, ...), so the text compresses poorly and the packed data
  // stays long enough for the byte at offset 300 to lie inside it.
  for (int i = 0; i < 4000; ++i) text += std::to_string(i * 7919 % 10007) + ",";
  ASSERT_TRUE(ZipArchive::Write(path, {{"data.json", text}}));
  // Flip bytes inside the compressed data that follows the first local header.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char header[30];
  file.read(reinterpret_cast<char*>(header), sizeof header);
  // A local header has 30 fixed bytes, with the length of the name at byte 26 and of the extra
  // field at byte 28, both low byte first. Name and extra field follow, then the data. For
  // "data.json" without an extra field the data starts at 30 + 9 = 39.
  const std::streamoff data = 30 + (header[26] | header[27] << 8) + (header[28] | header[29] << 8);
  for (std::streamoff at : {data + 40, data + 41, data + 300}) {
    file.seekg(at);
    char c = 0;
    file.read(&c, 1);
    // Reading moved the position past the byte, so it is set back to overwrite the same one. A
    // file stream also needs a seek between a read and a write.
    file.seekp(at);
    // XOR with a value other than zero changes the byte whatever it was.
    c = static_cast<char>(c ^ 0x5a);
    file.write(&c, 1);
  }
  // Closing flushes the changed bytes to disk before the archive is opened by its path.
  file.close();
  // The constructor stands outside the try block: the directory at the end of the archive is
  // intact, so opening must succeed and the damage shows only when the entry is read.
  ZipArchive zip(path);
  try {
    std::string got = zip.Read("data.json");
    ADD_FAILURE() << "read " << got.size() << " bytes from a damaged entry";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file(), path);
    EXPECT_NE(e.place().find("data.json"), std::string::npos) << e.what();
  }
}

TEST_F(ZipArchiveTest, ThreadsMayReadOneArchiveAtOnce) {
  const std::string path = PathOf("shared.zip");
  const std::string a(50000, 'a');
  const std::string b = Binary();
  ASSERT_TRUE(ZipArchive::Write(path, {{"a", a}, {"b", b}}));
  ZipArchive zip(path);
  // Counted atomically, because several threads may add to it; it is checked once after the joins.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) {
        // A thread alternates between the two entries, and neighbouring threads start on different
        // ones, so reads of both overlap. A mix-up between threads would return the wrong content
        // or length.
        const bool pickA = (i + t) % 2 == 0;
        if (zip.Read(pickA ? "a" : "b") != (pickA ? a : b)) ++wrong;
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
