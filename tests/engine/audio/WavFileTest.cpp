/*
 * Checks the WAV reader and writer on real files in a scratch folder: written samples come back
 * unchanged, extra chunks are skipped, and unusable files are refused with a message. The odd
 * inputs are mostly made by writing a good file, changing or cutting its bytes, and saving the
 * result under another name. Those edits rely on the writer's layout, a 44-byte header in which
 * the "data" chunk begins at byte 36.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using namespace audio_test;

namespace {

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AudioWavFile, WritesAndReadsBackStereoSamples) {
  ScratchDir dir;
  // Includes both ends of the 16-bit range. Eight samples in two channels make the four frames
  // expected below.
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
  // The folder "sub" does not exist yet, so Write has to create it.
  ASSERT_TRUE(WavFile::Write(dir.path / "sub" / "s.wav", samples, 22050, 2));
  std::string error;
  auto file = WavFile::Read(dir.path / "sub" / "s.wav", &error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->info.sampleRate, 22050);
  EXPECT_EQ(file->info.channels, 2);
  EXPECT_EQ(file->info.bitsPerSample, 16);
  EXPECT_EQ(file->info.frames, 4u);
  EXPECT_EQ(file->samples, samples);
}

TEST(AudioWavFile, SkipsChunksBeforeTheData) {
  ScratchDir dir;
  ASSERT_TRUE(WavFile::Write(dir.path / "plain.wav", std::vector<std::int16_t>(441, 5), 44100, 1));
  std::string bytes = ReadBytes(dir.path / "plain.wav");
  // A LIST chunk of odd size (so with a pad byte) between "fmt " and "data".
  const std::string list =
      std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
  // The RIFF header takes 12 bytes and the "fmt " chunk 8 + 16, so byte 36 is where "data" begins.
  // A reader that forgets the pad byte would look for the next chunk one byte too early.
  bytes.insert(36, list);
  WriteBytes(dir.path / "tagged.wav", bytes);
  auto info = WavFile::ReadInfo(dir.path / "tagged.wav");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 441u);
  // 441 frames at 44100 per second last 0.01 s.
  EXPECT_NEAR(info->seconds(), 0.01, 1e-9);
}

TEST(AudioWavFile, BadFilesAreReportedWithTheirNameAndFault) {
  ScratchDir dir;
  ASSERT_TRUE(WavFile::Write(dir.path / "good.wav", std::vector<std::int16_t>(100, 1), 44100, 1));
  const std::string good = ReadBytes(dir.path / "good.wav");
  std::string float32 = good;
  // The format tag is the first field of the "fmt " chunk, at 12 + 8 = 20; its high byte is
  // already 0.
  float32[20] = 3;  // format 3: IEEE float
  struct Case {
    const char* name;
    std::string bytes;
    const char* fault;
  };
  const Case cases[] = {
      {"empty.wav", "", "shorter than a RIFF header"},
      {"text.wav", "this is not a sound file at all", "not a RIFF/WAVE file"},
      {"nodata.wav", good.substr(0, 36), "no \"data\" chunk"},
      {"float.wav", float32, "not PCM"},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.path / c.name, c.bytes);
    std::string error;
    EXPECT_FALSE(WavFile::ReadInfo(dir.path / c.name, &error)) << c.name;
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(WavFile::Read(dir.path / "missing.wav", &error));
  EXPECT_NE(error.find("missing.wav"), std::string::npos);
}

TEST(AudioWavFile, ACutShortDataChunkCountsOnlyTheFramesPresent) {
  ScratchDir dir;
  ASSERT_TRUE(WavFile::Write(dir.path / "full.wav", std::vector<std::int16_t>(1000, 3), 44100, 1));
  // Keeps the header and 600 bytes of data, which are 300 mono frames of two bytes, while the
  // header still promises 1000.
  WriteBytes(dir.path / "cut.wav", ReadBytes(dir.path / "full.wav").substr(0, 44 + 600));
  auto info = WavFile::ReadInfo(dir.path / "cut.wav");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 300u);
}

}  // namespace
