/*
 * Exercises clip loading, playback and error reporting on a real SDL mixer that needs no sound
 * hardware. Each test first selects a driver through the environment, then builds the device, then
 * checks handles, channels and log entries. A driver that cannot start takes the device down its
 * silent path instead.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using namespace audio_test;

namespace {

// SDL reads the driver name when the audio subsystem starts.
class AudioDriver {
 public:
  // Has to be constructed before the device, which also makes it outlive the device, since locals
  // are destroyed in reverse order.
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // An empty string stands for a variable that was not set, so it is removed again.
    if (previous_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
  }

 private:
  std::string previous_;
};

TEST(AudioSdlDevice, PlaysStopsAndMeasuresClipsOnTheMixer) {
  AudioDriver driver("dummy");
  ScratchDir dir;
  SdlAudioDevice device;
  ASSERT_FALSE(device.silent());

  const std::string tone = WriteTone(dir.path / "tone.wav", 1.5).string();
  const AudioClipHandle clip = device.LoadClip(tone);
  ASSERT_TRUE(clip);
  // Loading the same path again yields the same handle.
  EXPECT_EQ(device.LoadClip(tone), clip);
  EXPECT_NEAR(device.ClipLength(clip), 1.5f, 0.01f) << "decoded to the mixer's format";

  const int a = device.Play(clip, 0.5f, false);
  // The second playback loops and must survive the first being stopped, so the two need separate
  // channels.
  const int b = device.Play(clip, 0.5f, true);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device.IsPlaying(a));
  device.SetVolume(a, 0.2f);
  device.Stop(a);
  EXPECT_FALSE(device.IsPlaying(a));
  EXPECT_TRUE(device.IsPlaying(b));
  device.Stop(b);
  EXPECT_FALSE(device.IsPlaying(99)) << "channels outside the mixer are never playing";
}

TEST(AudioSdlDevice, AnUnreadableClipIsReportedOnce) {
  AudioDriver driver("dummy");
  ScratchDir dir;
  SdlAudioDevice device;
  ASSERT_FALSE(device.silent());
  // Recording starts after the device is up, so the count covers the loads alone.
  LogRecorder log;
  const std::string missing = (dir.path / "gone.wav").string();
  EXPECT_FALSE(device.LoadClip(missing));
  EXPECT_FALSE(device.LoadClip(missing));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Has(LogLevel::Error, "gone.wav"));
  EXPECT_EQ(device.Play({}, 1.0f, false), -1);
}

TEST(AudioSdlDevice, WithoutASoundDeviceItWarnsOnceAndStaysSilent) {
  AudioDriver driver("no-such-driver");
  ScratchDir dir;
  LogRecorder log;
  // The recorder is already in place because the warning comes from this constructor.
  SdlAudioDevice device;
  EXPECT_TRUE(device.silent());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "no sound"));

  // The file is valid, so the empty handle is due to the silent device.
  const AudioClipHandle clip = device.LoadClip(WriteTone(dir.path / "tone.wav", 0.2).string());
  EXPECT_FALSE(clip);
  EXPECT_EQ(device.Play(clip, 1.0f, false), -1);
  EXPECT_FALSE(device.IsPlaying(0));
  EXPECT_EQ(log.entries.size(), 1u) << "a silent device says nothing more";
}

}  // namespace
