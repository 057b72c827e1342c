#pragma once
// Reading and writing PCM WAV files (RIFF, little-endian). Errors come back as text naming the
// file and the chunk, never as a crash on a short or odd file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/WavInfo.h"

namespace engine {

class WavFile {
 public:
  WavInfo info;
  std::vector<std::int16_t> samples;  // interleaved by channel

  // The header only (the sample data is skipped); nullopt with `error` set when the file is
  // missing or not PCM WAV.
  static std::optional<WavInfo> ReadInfo(const std::filesystem::path& path,
                                         std::string* error = nullptr);
  // A 16-bit PCM file with its samples.
  static std::optional<WavFile> Read(const std::filesystem::path& path,
                                     std::string* error = nullptr);
  // Writes 16-bit PCM; false with `error` set when the file cannot be written.
  static bool Write(const std::filesystem::path& path, const std::vector<std::int16_t>& interleaved,
                    int sampleRate, int channels, std::string* error = nullptr);
};

}  // namespace engine
