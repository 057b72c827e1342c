/*
 * Checks an audio device through the handles it gives out, the clip lengths it reports and the
 * plays it records. A clip is loaded by path, its handle goes to Play, and the number Play returns
 * is used to ask about or stop that one sound. Time passes through Runtime frames, so the test
 * that waits for a clip to end keeps a Runtime beside the device.
 */
#include "engine/platform/null/SilentAudioDevice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using namespace audio_test;

namespace {

TEST(AudioSilentDevice, GivesOneHandlePerPathWithTheLengthFromTheHeader) {
  ScratchDir dir;
  const std::string tone = WriteTone(dir.path / "tone.wav", 0.5).string();
  SilentAudioDevice device;
  const AudioClipHandle a = device.LoadClip(tone);
  EXPECT_TRUE(a);
  EXPECT_EQ(device.LoadClip(tone), a);
  EXPECT_NEAR(device.ClipLength(a), 0.5f, 1e-4f);

  const AudioClipHandle missing = device.LoadClip((dir.path / "nowhere.wav").string());
  EXPECT_TRUE(missing) << "logic tests may name clips that were never made";
  EXPECT_NE(missing, a);
  // Length 0 stands for unknown: the next test plays such a clip and it does not end by itself.
  EXPECT_FLOAT_EQ(device.ClipLength(missing), 0.0f);
  EXPECT_FALSE(device.LoadClip(""));
}

TEST(AudioSilentDevice, PlaysAreRecordedAndSoundUntilStoppedOrOver) {
  ScratchDir dir;
  Runtime runtime;
  SilentAudioDevice device;
  const AudioClipHandle tone = device.LoadClip(WriteTone(dir.path / "tone.wav", 0.1).string());
  const AudioClipHandle unknown = device.LoadClip("never-made.wav");

  const int once = device.Play(tone, 0.7f, false);
  const int looped = device.Play(tone, 1.0f, true);
  const int endless = device.Play(unknown, 1.0f, false);
  // An empty handle is refused with -1 and leaves no record, so four calls give three entries in
  // plays().
  EXPECT_EQ(device.Play({}, 1.0f, false), -1);
  ASSERT_EQ(device.plays().size(), 3u);
  EXPECT_FLOAT_EQ(device.plays()[0].volume, 0.7f);
  EXPECT_EQ(device.plays()[2].path, "never-made.wav");
  EXPECT_EQ(device.playingCount(), 3);

  // At 1/60 s a frame the 0.1 s one-shot is over about halfway through.
  runtime.RunFrames(12);  // 0.2 s: longer than the clip
  EXPECT_FALSE(device.IsPlaying(once));
  EXPECT_TRUE(device.IsPlaying(looped));
  EXPECT_TRUE(device.IsPlaying(endless)) << "a clip of unknown length plays until stopped";

  device.Stop(looped);
  device.Stop(endless);
  EXPECT_EQ(device.playingCount(), 0);
}

TEST(AudioSilentDevice, AnUnreadableFileWarnsOnceAndStillGetsAHandle) {
  ScratchDir dir;
  {
    // The inner scope closes the stream, so the text is on disk before the device opens the file.
    std::ofstream junk(dir.path / "junk.wav");
    junk << "not a wav";
  }
  SilentAudioDevice device;
  LogRecorder log;
  const std::string path = (dir.path / "junk.wav").string();
  EXPECT_TRUE(device.LoadClip(path));
  device.LoadClip(path);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "junk.wav"));
}

}  // namespace
