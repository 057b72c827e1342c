// The generated sound cues, as the build leaves them in <build>/assets/audio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/WavFile.h"
#include "services/AudioClipNames.h"

namespace {

// A non-empty RINGSORT_BUILD_DIR wins. Otherwise the path of the running binary is cut twice:
// <build>/tests/x gives <build>/tests, then <build>.
std::filesystem::path BuildDir() {
  if (const char* dir = std::getenv("RINGSORT_BUILD_DIR"); dir && *dir) return dir;
  // Run by hand: the test binaries sit in <build>/tests.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path CueFile(const std::filesystem::path& dir, int cue) {
  return dir / (AudioClipNames::Name(static_cast<AudioClipType>(cue)) + ".wav");
}

// What the tests compare of one cue. `rms` is a fraction of full scale, while `peak` is in raw
// sample units; `crossingsPerSecond` is a per-channel average that stands in for pitch.
struct Profile {
  std::string name;
  engine::WavFile wav;
  double rms = 0;
  int peak = 0;
  double crossingsPerSecond = 0;
};

// The files are read once, on the first call, and shared by the tests. A file that can't be read
// fails the test that made that call and is left out, so a position in this list need not equal
// the cue's enum value; look cues up by name.
const std::vector<Profile>& Cues() {
  static const std::vector<Profile> cues = [] {
    std::vector<Profile> out;
    for (int i = 0; i < AudioClipNames::kCount; ++i) {
      Profile p;
      p.name = AudioClipNames::Name(static_cast<AudioClipType>(i));
      std::string error;
      auto wav = engine::WavFile::Read(CueFile(BuildDir() / "assets" / "audio", i), &error);
      if (!wav) {
        ADD_FAILURE() << error;
        continue;
      }
      p.wav = std::move(*wav);
      double sum = 0;
      int crossings = 0;
      const auto& s = p.wav.samples;
      const size_t ch = static_cast<size_t>(p.wav.info.channels);
      for (size_t k = 0; k < s.size(); ++k) {
        sum += static_cast<double>(s[k]) * s[k];
        p.peak = std::max(p.peak, std::abs(static_cast<int>(s[k])));
        // Samples are interleaved, so the previous sample of the same channel lies `ch` back. Zero
        // counts as positive: 5, 0, -3 is one crossing, not two.
        if (k >= ch && (s[k] >= 0) != (s[k - ch] >= 0)) ++crossings;
      }
      // Dividing by 32768 scales 16-bit samples to full scale 1. An empty file gets 0 instead of a
      // division by zero.
      p.rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
      // The crossings were summed over all channels, hence the division by `ch`: a 440 Hz sine in
      // stereo crosses about 1760 times in a second, which gives 880. The tiny minimum keeps a
      // file of zero length from dividing by zero.
      p.crossingsPerSecond =
          crossings / std::max(p.wav.info.seconds(), 1e-9) / static_cast<double>(ch);
      out.push_back(std::move(p));
    }
    return out;
  }();
  return cues;
}

TEST(SoundCues, EveryCueIsA44kHz16BitFileOfSensibleLength) {
  // Fails if a cue was left out while reading, as the loop below would pass over it silently.
  ASSERT_EQ(Cues().size(), static_cast<size_t>(AudioClipNames::kCount));
  for (const Profile& p : Cues()) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.wav.info.sampleRate, 44100);
    EXPECT_EQ(p.wav.info.bitsPerSample, 16);
    EXPECT_GE(p.wav.info.channels, 1);
    EXPECT_LE(p.wav.info.channels, 2);
    // The music has its own range; the other cues are short effects.
    if (p.name == "DefaultBgm") {
      EXPECT_GE(p.wav.info.seconds(), 16.0);
      EXPECT_LE(p.wav.info.seconds(), 24.0);
    } else {
      EXPECT_GE(p.wav.info.seconds(), 0.05);
      EXPECT_LE(p.wav.info.seconds(), 2.5);
    }
  }
  const auto victory = std::find_if(Cues().begin(), Cues().end(),
                                    [](const Profile& p) { return p.name == "Victory"; });
  ASSERT_NE(victory, Cues().end());
  EXPECT_NEAR(victory->wav.info.seconds(), 1.5, 0.3);
}

TEST(SoundCues, EveryCuePeaksAtMinusOneDbfsWithoutClipping) {
  // -1 dB is a factor of about 0.891, so the target is 29204 and peaks from 29164 to 29205 pass.
  const int target = static_cast<int>(std::lround(std::pow(10.0, -1.0 / 20.0) * 32767));
  for (const Profile& p : Cues()) {
    SCOPED_TRACE(p.name);
    EXPECT_LE(p.peak, target + 1) << "louder than -1 dBFS";
    EXPECT_GE(p.peak, target - 40) << "not normalised";
    // A single loud click could meet the peak limits on its own; the average level shows that
    // there is sound around it.
    EXPECT_GT(p.rms, 0.03) << "(nearly) silent";
  }
}

TEST(SoundCues, EffectsStartAndEndAtRestAndTheMusicLoopsWithoutASeam) {
  for (const Profile& p : Cues()) {
    SCOPED_TRACE(p.name);
    const auto& s = p.wav.samples;
    const size_t ch = static_cast<size_t>(p.wav.info.channels);
    // With more than two frames there is at least one step inside the file to measure the seam
    // against.
    ASSERT_GT(s.size(), 2 * ch);
    if (p.name != "DefaultBgm") {
      // 64 is about 0.2 percent of full scale, low enough for an effect to start and stop without
      // a click.
      EXPECT_LE(std::abs(s.front()), 64);
      EXPECT_LE(std::abs(s.back()), 64);
      continue;
    }
    // The step from the last frame back to the first is no bigger than the steps inside the loop.
    int largestStep = 0;
    for (size_t k = ch; k < s.size(); ++k)
      largestStep = std::max(largestStep, std::abs(s[k] - s[k - ch]));
    // `s.size() - ch + c` is channel c of the last frame. The seam may be at most half the largest
    // inner step: if that is 1000, a jump of 500 passes and 501 fails.
    for (size_t c = 0; c < ch; ++c)
      EXPECT_LE(std::abs(s[c] - s[s.size() - ch + c]), largestStep / 2) << "channel " << c;
  }
}

TEST(SoundCues, NoTwoCuesSoundAlike) {
  const auto& cues = Cues();
  // Starting `b` after `a` visits each pair once and never compares a cue with itself.
  for (size_t a = 0; a < cues.size(); ++a)
    for (size_t b = a + 1; b < cues.size(); ++b) {
      SCOPED_TRACE(cues[a].name + " / " + cues[b].name);
      const Profile& x = cues[a];
      const Profile& y = cues[b];
      EXPECT_NE(x.wav.samples, y.wav.samples);
      // One clear difference is enough: over 5 ms in length, or over 5 percent of the larger value
      // in loudness or crossings. Levels of 0.200 and 0.195 differ by 0.005, less than the 0.010
      // needed, so they count as equally loud.
      const bool lengthDiffers = std::abs(x.wav.info.seconds() - y.wav.info.seconds()) > 0.005;
      const bool loudnessDiffers = std::abs(x.rms - y.rms) > 0.05 * std::max(x.rms, y.rms);
      const bool pitchDiffers = std::abs(x.crossingsPerSecond - y.crossingsPerSecond) >
                                0.05 * std::max(x.crossingsPerSecond, y.crossingsPerSecond);
      EXPECT_TRUE(lengthDiffers || loudnessDiffers || pitchDiffers);
    }
}

// A file that can't be opened gives an empty string, so callers must check for that before they
// take two equal results as a match.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SoundCues, TheGeneratorWritesTheSameFilesEveryRun) {
  const std::filesystem::path tool = BuildDir() / "tools" / "soundgen" / "ringsort_soundgen";
  ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
  // Per process: two builds' test runs may share the temporary folder.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("ringsort-soundgen-again-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run could otherwise supply old files to
  // the comparison.
  std::filesystem::remove_all(out);
  // The quotes keep paths with spaces in one piece when the shell splits the command.
  const std::string command = "\"" + tool.string() + "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int i = 0; i < AudioClipNames::kCount; ++i) {
    SCOPED_TRACE(AudioClipNames::Name(static_cast<AudioClipType>(i)));
    const std::string again = Bytes(CueFile(out, i));
    EXPECT_FALSE(again.empty());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both files.
    EXPECT_TRUE(again == Bytes(CueFile(BuildDir() / "assets" / "audio", i)));
  }
  std::filesystem::remove_all(out);
}

TEST(SoundCues, TheGeneratorRefusesAMissingArgument) {
  const std::filesystem::path tool = BuildDir() / "tools" / "soundgen" / "ringsort_soundgen";
  // The shell also returns non-zero for a program it can't find, so the check below means
  // something only if the tool exists.
  ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
  const std::string command = "\"" + tool.string() + "\" 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
