/*
 * Swaps process-wide settings (the log sink, the clock source, the TZ variable) through objects
 * whose constructors install a replacement and whose destructors take it out again, and adds
 * byte-exact file access. The sink and the clock source are lambdas that capture the object's own
 * address, so those objects must stay where they were built, and copying is deleted. Where an
 * earlier setting is saved and put back, nested objects have to end in reverse order of creation,
 * as plain locals do.
 */
#pragma once
// Scoped helpers of the store tests: a temporary directory, a captured log, a faked clock and
// a faked time zone. Each undoes itself when it goes out of scope.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace storetest {

class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ringsort-store-XXXXXX").string();
    // mkdtemp writes the chosen suffix over the X's in place, so the pattern must be a mutable
    // string and holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    // directory_iterator promises no order; sorting lets a test compare the result with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

struct LogEntry {
  engine::LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
      entries_.push_back({level, text});
    });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Texts(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
      if (e.level == level) out.push_back(e.text);
    return out;
  }

 private:
  engine::Log::Sink previous_;
  std::vector<LogEntry> entries_;
};

class FakeClock {
 public:
  explicit FakeClock(engine::DateTime start) : now_(start) {
    engine::Clock::SetSource([this] { return now_; });
  }
  ~FakeClock() { engine::Clock::ResetSource(); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Advance(double seconds) { now_ += seconds; }

 private:
  engine::DateTime now_;
};

// Sets TZ (and tzset) for the life of the object, then restores the previous zone.
class ZoneOverride {
 public:
  explicit ZoneOverride(const std::string& zone) {
    // Copied into a string because the setenv that follows can invalidate the pointer from getenv.
    // An unset TZ leaves previous_ empty and so ends in unsetenv, not in an empty zone.
    if (const char* old = getenv("TZ")) previous_ = old;
    Set(zone);
  }
  ~ZoneOverride() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ZoneOverride(const ZoneOverride&) = delete;
  ZoneOverride& operator=(const ZoneOverride&) = delete;

  void Set(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace storetest
