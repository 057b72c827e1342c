/*
 * Checks how audio sources drive the audio device: which sounds they start, what volume reaches a
 * running channel, and when a sound counts as over. InstallDevice wraps a test device in a minimal
 * platform and adds it to the runtime together with the AudioVoices system. The tests then act on
 * a source and compare what it reports with what the device recorded. With the recording device,
 * time is the runtime's own clock, so a sound runs out only when frames are run. The last test
 * leaves the platform out altogether.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Vibrator.h"
#include "engine/platform/Platform.h"
#include "engine/render/GraphicsDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using namespace audio_test;

namespace {

// Stands in for the platform's silent device, which lives in the platform library: channels are
// never reused, a clip's length comes from its WAV header, and a play ends after that length.
class RecordingDevice final : public AudioDevice {
 public:
  // One entry for each Play call; its index in the list is the channel number handed to the
  // caller.
  struct Channel {
    std::string path;
    float volume;
    bool loop;
    bool stopped = false;
    double endsAt = 0.0;  // 0: never
  };
  // A handle's id is the index of the path plus one, so the first clip gets id 1 and ClipLength
  // subtracts the one again. A path seen before gives back its earlier handle. A file whose header
  // cannot be read is still registered, with length 0.
  AudioClipHandle LoadClip(const std::string& path) override {
    for (size_t i = 0; i < paths_.size(); ++i)
      if (paths_[i] == path) return {static_cast<int>(i) + 1};
    auto info = WavFile::ReadInfo(path);
    paths_.push_back(path);
    lengths_.push_back(info ? static_cast<float>(info->seconds()) : 0.0f);
    return {static_cast<int>(paths_.size())};
  }
  float ClipLength(AudioClipHandle clip) const override {
    // An id of 0 would turn into a huge index, on which at() throws instead of reading outside the
    // list.
    return lengths_.at(static_cast<size_t>(clip.id - 1));
  }
  // A loop, or a clip of length 0, gets endsAt 0 and sounds until it is stopped. Otherwise the end
  // is fixed at the start: a clip of 0.25 s begun at 1.0 ends at 1.25.
  int Play(AudioClipHandle clip, float volume, bool loop) override {
    const float length = ClipLength(clip);
    plays.push_back({paths_.at(static_cast<size_t>(clip.id - 1)), volume, loop, false,
                     loop || length <= 0 ? 0.0 : Now() + length});
    return static_cast<int>(plays.size()) - 1;
  }
  void Stop(int channel) override { plays.at(static_cast<size_t>(channel)).stopped = true; }
  void SetVolume(int channel, float volume) override {
    plays.at(static_cast<size_t>(channel)).volume = volume;
  }
  // The end itself no longer counts as playing, since the comparison is strict.
  bool IsPlaying(int channel) const override {
    const Channel& c = plays.at(static_cast<size_t>(channel));
    return !c.stopped && (c.endsAt <= 0.0 || Now() < c.endsAt);
  }
  bool silent() const override { return true; }
  int playingCount() const {
    int n = 0;
    for (size_t i = 0; i < plays.size(); ++i) n += IsPlaying(static_cast<int>(i)) ? 1 : 0;
    return n;
  }
  std::vector<Channel> plays;

 private:
  // Read from the current runtime, so a device needs a live runtime when it is asked. The unscaled
  // clock keeps sounds at their real length when the time scale changes.
  static double Now() { return Runtime::Current().time().unscaledTime; }
  std::vector<std::string> paths_;
  std::vector<float> lengths_;
};

// Platform has to return a graphics device, so this one answers with empty handles and sizes and
// draws nothing.
class NoGraphics final : public GraphicsDevice {
 public:
  TextureHandle LoadTexture(const std::string&) override { return {}; }
  glm::ivec2 TextureSize(TextureHandle) const override { return {0, 0}; }
  TextureHandle TextTexture(const std::string&, const TextStyle&) override { return {}; }
  glm::ivec2 MeasureText(const std::string&, const TextStyle&) override { return {0, 0}; }
  glm::ivec2 ScreenSize() const override { return {540, 960}; }
};

class NoVibrator final : public Vibrator {
 public:
  bool HasVibrator() const override { return false; }
  bool HasAmplitudeControl() const override { return false; }
  void OneShot(std::int64_t, int) override {}
  void Waveform(const std::vector<std::int64_t>&, const std::vector<int>&, int) override {}
  void Cancel() override {}
};

// A platform around any audio device.
class AudioOnlyPlatform final : public Platform {
 public:
  explicit AudioOnlyPlatform(std::unique_ptr<AudioDevice> audio) : audio_(std::move(audio)) {}
  GraphicsDevice& graphics() override { return graphics_; }
  AudioDevice& audio() override { return *audio_; }
  Vibrator& vibrator() override { return vibrator_; }
  void Present(const DrawList&) override {}
  bool Screenshot(const std::string&) override { return false; }
  float FrameSeconds() override { return 1.0f / 60.0f; }

 private:
  std::unique_ptr<AudioDevice> audio_;
  NoGraphics graphics_;
  NoVibrator vibrator_;
};

// The reference is taken before the pointer is moved away and stays valid as long as the runtime
// keeps the platform, which owns the device. The platform is filed under the type of its
// interface, Platform, not under its concrete class.
template <class Device>
Device& InstallDevice(Runtime& runtime) {
  auto owned = std::make_unique<Device>();
  Device& device = *owned;
  runtime.AddSystem(typeid(Platform), std::make_unique<AudioOnlyPlatform>(std::move(owned)));
  runtime.Install<AudioVoices>();
  return device;
}

// A runtime with a running scene and a recording device.
struct AudioRuntime {
  // The device is installed from the initializer list, which works because runtime is declared
  // before device and so already exists.
  AudioRuntime() : device(&InstallDevice<RecordingDevice>(runtime)) {
    scene = &runtime.CreateScene("AudioTest");
    runtime.ActivateScene(*scene);
  }
  Runtime runtime;
  RecordingDevice* device;
  Scene* scene = nullptr;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // The two lengths serve different tests: 0.25 s runs out within a few frames, while 2 s outlasts
  // the tests that need a sound to go on.
  AudioSourceTest() {
    shortClip = AudioClip(WriteTone(dir.path / "short.wav", 0.25).string());
    longClip = AudioClip(WriteTone(dir.path / "long.wav", 2.0).string());
  }
  AudioSource* NewSource(const char* name = "Speaker") {
    return audio.scene->CreateObject(name)->AddComponent<AudioSource>();
  }
  // Declared first so that the folder exists before the clips are written, and is removed only
  // after the runtime is gone.
  ScratchDir dir;
  AudioRuntime audio;
  AudioClip shortClip, longClip;
};

TEST_F(AudioSourceTest, PlaysItsClipThroughThePlatformDevice) {
  AudioSource* source = NewSource();
  source->SetClip(longClip);
  source->SetVolume(0.4f);
  source->SetLoop(true);
  source->Play();

  ASSERT_EQ(audio.device->plays.size(), 1u);
  // The reference holds only while no further sound starts, as a new entry may move the list.
  const auto& play = audio.device->plays.back();
  EXPECT_EQ(play.path, longClip.path());
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_TRUE(play.loop);
  EXPECT_TRUE(source->isPlaying());

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.device->playingCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipInsteadOfLayeringIt) {
  AudioSource* source = NewSource();
  source->SetClip(longClip);
  source->Play();
  // The second call starts a new channel and must end the first, so two plays are recorded but one
  // still sounds.
  source->Play();
  EXPECT_EQ(audio.device->plays.size(), 2u);
  EXPECT_EQ(audio.device->playingCount(), 1);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndCountAsPlaying) {
  AudioSource* source = NewSource();
  source->SetClip(longClip);
  source->SetVolume(0.5f);
  source->PlayOneShot(shortClip, 0.6f);
  source->PlayOneShot(shortClip, 1.0f);

  EXPECT_EQ(source->clip(), longClip) << "a one-shot leaves the source's own clip alone";
  ASSERT_EQ(audio.device->plays.size(), 2u);
  // The source's volume times the scale of the one-shot: 0.5 * 0.6 = 0.3.
  EXPECT_FLOAT_EQ(audio.device->plays[0].volume, 0.3f);
  EXPECT_FALSE(audio.device->plays[0].loop);
  EXPECT_TRUE(source->isPlaying());

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.device->playingCount(), 0) << "Stop silences the one-shots too";
}

TEST_F(AudioSourceTest, AOneShotFallsQuietAfterItsClipLength) {
  AudioSource* source = NewSource();
  // The clip lasts 0.25 s, so it must still sound at the first check below and be over at the
  // second.
  source->PlayOneShot(shortClip);
  audio.runtime.RunFrames(10);  // 0.17 s
  EXPECT_TRUE(source->isPlaying());
  audio.runtime.RunFrames(10);  // 0.33 s
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatAlreadySounds) {
  AudioSource* source = NewSource();
  source->SetClip(longClip);
  source->Play();
  source->PlayOneShot(longClip, 0.5f);
  // Channel numbers follow the order of the calls: the clip was played first, the one-shot second.
  const size_t clipChannel = 0, shotChannel = 1;

  source->SetVolume(0.8f);
  EXPECT_FLOAT_EQ(audio.device->plays[clipChannel].volume, 0.8f);
  // The one-shot keeps its own scale of 0.5, so the new volume gives 0.8 * 0.5 = 0.4. Unmuting
  // below must return to the same 0.4, which shows that mute does not overwrite the scale.
  EXPECT_FLOAT_EQ(audio.device->plays[shotChannel].volume, 0.4f);

  source->SetMute(true);
  EXPECT_FLOAT_EQ(audio.device->plays[clipChannel].volume, 0.0f);
  EXPECT_FLOAT_EQ(audio.device->plays[shotChannel].volume, 0.0f);
  source->SetMute(false);
  EXPECT_FLOAT_EQ(audio.device->plays[shotChannel].volume, 0.4f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
  AudioSource* a = NewSource("A");
  AudioSource* b = NewSource("B");
  a->SetClip(longClip);
  b->SetClip(longClip);
  a->Play();
  b->Play();

  a->SetEnabled(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(audio.device->playingCount(), 1);

  audio.scene->Destroy(&b->gameObject());
  // The frame gives the destruction time to take effect before the device is asked.
  audio.runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(audio.device->playingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
  GameObject* go = audio.scene->CreateObject("Ambience");
  // While the object is inactive the new source is not enabled, so clip and flag can be set first.
  // On an active object it would be enabled before it had a clip.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(longClip);
  source->SetPlayOnAwake(true);
  EXPECT_TRUE(audio.device->plays.empty());
  go->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceWarnsAndStaysSilent) {
  AudioSource* source = NewSource();
  source->SetClip(longClip);
  source->SetEnabled(false);
  // Created after the setup, so the count covers just the two calls below, one warning for each.
  LogRecorder log;
  source->Play();
  source->PlayOneShot(shortClip);
  EXPECT_TRUE(audio.device->plays.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioSourceTest, ClonesKeepTheSerializedFields) {
  RegisterAudioComponents(ComponentRegistry::Global());
  AudioSource* source = NewSource();
  source->SetClip(longClip);
  source->SetVolume(0.25f);
  source->SetLoop(true);
  source->SetMute(true);
  // The original is playing while it is cloned; otherwise the last check would prove nothing.
  source->Play();

  GameObject* clone = audio.scene->Instantiate(source->gameObject());
  auto* copy = clone->GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip(), longClip);
  EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
  EXPECT_TRUE(copy->loop());
  EXPECT_TRUE(copy->mute());
  EXPECT_FALSE(copy->isPlaying()) << "what a source plays is not part of it";
}

// A device that, like a mixer with one channel, hands the same channel to every sound.
class OneChannelDevice final : public AudioDevice {
 public:
  AudioClipHandle LoadClip(const std::string&) override { return {1}; }
  float ClipLength(AudioClipHandle) const override { return 1.0f; }
  // The channel is 0 for whichever source asks, so the number alone does not tell whose sound is
  // on it.
  int Play(AudioClipHandle, float, bool) override {
    playing = true;
    return 0;
  }
  void Stop(int) override {
    playing = false;
    ++stops;
  }
  void SetVolume(int, float volume) override { lastVolume = volume; }
  bool IsPlaying(int) const override { return playing; }
  bool silent() const override { return true; }
  bool playing = false;
  int stops = 0;
  // Starts at a value no test sets, so -1 afterwards means that SetVolume was never called.
  float lastVolume = -1.0f;
};

TEST(AudioSourceChannels, ASourceLetsGoOfAChannelTheDeviceHasGivenToAnother) {
  Runtime runtime;
  OneChannelDevice* device = &InstallDevice<OneChannelDevice>(runtime);
  Scene& scene = runtime.CreateScene("Channels");
  runtime.ActivateScene(scene);
  auto* first = scene.CreateObject("First")->AddComponent<AudioSource>();
  auto* second = scene.CreateObject("Second")->AddComponent<AudioSource>();
  first->SetClip(AudioClip("a.wav"));
  second->SetClip(AudioClip("b.wav"));

  first->Play();
  device->playing = false;  // the first sound ends by itself
  second->Play();           // and its channel is reused

  // The device reports channel 0 as playing, but that is now the sound of the second source. The
  // first must know that it has lost the channel, and its later volume change and Stop must not
  // reach the device.
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  first->SetVolume(0.1f);
  first->Stop();
  EXPECT_TRUE(device->playing) << "the first source must not stop the second one's sound";
  EXPECT_FLOAT_EQ(device->lastVolume, -1.0f);
}

TEST(AudioSourceWithoutPlatform, IsSilentAndLogsNothing) {
  Runtime runtime;
  runtime.Install<AudioVoices>();
  Scene& scene = runtime.CreateScene("NoPlatform");
  runtime.ActivateScene(scene);
  auto* source = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  source->SetClip(AudioClip("audio/OnClickBtn.wav"));
  LogRecorder log;
  source->Play();
  source->PlayOneShot(AudioClip("audio/GetCoin.wav"), 0.5f);
  source->SetVolume(0.3f);
  EXPECT_FALSE(source->isPlaying());
  // With no device to ask, the length of a clip is 0.
  EXPECT_FLOAT_EQ(source->clip().length(), 0.0f);
  source->Stop();
  // Not even a warning is expected, in contrast to a disabled source, which warns on both kinds of
  // play.
  EXPECT_TRUE(log.entries.empty());
}

}  // namespace
