#pragma once
// Shared by the audio tests (and the audio device tests of the platform): a log recorder and
// scratch WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace audio_test {

// Every message logged while it lives, with its level.
class LogRecorder {
 public:
  struct Entry {
    engine::LogLevel level;
    std::string text;
  };
  LogRecorder() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      entries.push_back({level, msg});
    });
  }
  ~LogRecorder() { engine::Log::SetSink(std::move(previous_)); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  int Count(engine::LogLevel level) const {
    int n = 0;
    for (const Entry& e : entries) n += e.level == level ? 1 : 0;
    return n;
  }
  bool Has(engine::LogLevel level, const std::string& part) const {
    for (const Entry& e : entries)
      if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<Entry> entries;

 private:
  engine::Log::Sink previous_;
};

// A folder of its own below the system's temporary directory, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::temp_directory_path() /
           ("ringsort-audio-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// A mono 16-bit sine of `seconds` at 44.1 kHz.
inline std::filesystem::path WriteTone(const std::filesystem::path& file, double seconds,
                                       double hz = 440.0) {
  std::vector<std::int16_t> samples(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(
        8000.0 * std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / 44100.0)));
  std::string error;
  EXPECT_TRUE(engine::WavFile::Write(file, samples, 44100, 1, &error)) << error;
  return file;
}

}  // namespace audio_test
