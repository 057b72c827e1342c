// The device services: the tap vibration wrapper in a small game scene (FuncManager, the audio
// service, the vibrator manager) over a recording vibrator, the preference wrapper and the
// routing of the two sound channels.
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/CustomTools.h"
#include "frame/DeviceVibrate.h"
#include "frame/FuncManager.h"
#include "services/AndroidTaptic.h"
#include "services/AudioManager.h"
#include "services/AudioResource.h"
#include "services/VibratorManager.h"

namespace {

using engine::LogLevel;
using engine::RecordingVibrator;
using VibrateType = IVibrate::VibrateType;

using LogLines = test_support::LogTap;

// These services keep static state that outlives a test, so the fixture clears it both before and
// after each one. A wrapper switch left on by one test would otherwise break the checks that a new
// wrapper starts off.
void ResetStatics() {
  VibratorManager::ResetForTests();
  AndroidTaptic::ResetForTests();
  CustomTools::ResetForTests();
}

// The runtime is a member, so it exists before SetUp installs the store and the platform. Tests
// that need live managers call StartScene themselves; the others use the CustomTools wrappers
// without a scene.
class CustomToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStatics();
    engine::PlayerStore::Install(engine::Database::kInMemory);
    auto owned = std::make_unique<RecordingVibrator>();
    // The raw pointer is taken before the move below, which leaves owned empty. The platform owns
    // the recorder from then on, so this pointer is only good while that platform stays installed.
    vibrator = owned.get();
    engine::Platform::Install(std::make_unique<engine::NullPlatform>(engine::PlatformOptions{},
                                                                     nullptr, std::move(owned)));
    Prefs().SetInt("music", 0);  // no music sources in this scene
  }
  void TearDown() override { ResetStatics(); }

  static engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }

  // Both stored switches on (a fresh install), the wrapper's switch not yet touched.
  void StartScene() {
    engine::Scene& scene = runtime.CreateScene("GameScene");
    engine::GameObject* root = scene.CreateObject("Managers");
    root->AddComponent<FuncManager>();
    engine::GameObject* go = scene.CreateObject("Audio", &root->transform());
    go->AddComponent<AudioResource>()->config.clear();
    audio = go->AddComponent<AudioManager>();
    scene.CreateObject("BgmAudioSource", &go->transform());
    scene.CreateObject("EffectAudioSource", &go->transform());
    scene.CreateObject("Vibrator", &root->transform())->AddComponent<VibratorManager>();
    // The managers are children of one root and wake on activation. The frame that follows gives
    // them one update before the test body looks at them.
    runtime.ActivateScene(scene);
    runtime.Frame(1.0f / 60.0f);
  }

  // Turns the recorded pulses into text in the order they were made, so one comparison covers
  // duration, amplitude and count.
  std::vector<std::string> Pulses() const {
    std::vector<std::string> out;
    for (const auto& p : vibrator->pulses()) out.push_back(RecordingVibrator::Describe(p));
    return out;
  }

  engine::Runtime runtime;
  AudioManager* audio = nullptr;
  RecordingVibrator* vibrator = nullptr;
};

// The wrapper has a switch of its own that starts off, even though the stored player switch
// defaults to on. A tap before the audio service has read that switch is therefore dropped.
TEST_F(CustomToolsTest, VibrateWaitsForTheAudioServiceToSetItsSwitch) {
  StartScene();
  IVibrate& vibrate = CustomTools::Vibrate();
  EXPECT_FALSE(vibrate.Property().Value());
  vibrate.Trigger(VibrateType::VibrateShort, -1);
  EXPECT_TRUE(vibrator->pulses().empty());

  // Reading the player's switch is what turns the wrapper on.
  ASSERT_EQ(audio->vibratorSwitch(), 1);
  vibrate.Trigger(VibrateType::VibrateShort, -1);
  EXPECT_EQ(Pulses(), std::vector<std::string>{"20 ms at 40"});

  // Writing the switch reaches the wrapper at once, with no read in between. The count stays at 1,
  // which is the earlier pulse.
  audio->SetVibratorSwitch(0);
  vibrate.Trigger(VibrateType::VibrateShort, -1);
  EXPECT_EQ(vibrator->pulses().size(), 1u);
}

// The type is handed on as a number, so names do not line up with HapticTypes.
// VibrateType::Success gives the single 80 ms pulse of level 3, while HapticTypes::Success gives a
// two-part waveform.
TEST_F(CustomToolsTest, TypeNumberIsThePulseLevelUnchanged) {
  StartScene();
  struct Case {
    VibrateType type;
    std::string pulse;  // empty: none
  };
  const Case cases[] = {
      {VibrateType::VibrateShort, "20 ms at 40"},
      {VibrateType::VibrateLong, "20 ms at 40"},
      {VibrateType::Selection, "40 ms at 120"},
      {VibrateType::Success, "80 ms at 255"},
      {VibrateType::Warning, "waveform {0, 20, 20, 80} at {0, 40, 0, 255} repeat -1"},
      {VibrateType::Failure, "waveform {0, 80, 20, 40} at {0, 255, 0, 120} repeat -1"},
      {VibrateType::LightImpact,
       "waveform {0, 40, 20, 40, 20, 80, 20, 20} at {0, 120, 0, 120, 0, 255, 0, 40} repeat -1"},
      {VibrateType::MediumImpact, ""},
      {VibrateType::None, ""},
  };
  // Opens the wrapper directly instead of through the audio service. The stored switches are
  // untouched and count as on, so only the type decides the pulse.
  CustomTools::Vibrate().Property().Value(true);
  for (const Case& c : cases) {
    vibrator->Clear();
    // The 3 is not a repeat count: a type that pulses still leaves one entry, the same as with -1
    // in the test above.
    CustomTools::Vibrate().Trigger(c.type, 3);
    // An empty text must become an empty list. A list holding one empty string would never equal
    // the result of no pulses.
    const std::vector<std::string> want =
        c.pulse.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.pulse};
    EXPECT_EQ(Pulses(), want) << "type " << static_cast<int>(c.type);
  }
}

TEST_F(CustomToolsTest, PatternsAndStopNeverReachTheVibrator) {
  StartScene();
  IVibrate& vibrate = CustomTools::Vibrate();
  vibrate.Property().Value(true);
  int heard = 0;
  // Added after the switch was set, so that change is not counted and heard stays at 0 unless
  // Trigger or Stop writes the switch.
  vibrate.Property().StartListener([&](bool) { ++heard; });

  // Opened after the scene has started, which keeps start-up messages out of the exact line count
  // below.
  LogLines log;
  vibrate.Trigger(std::vector<std::int64_t>{0, 100, 50, 100}, -1);
  vibrate.Stop();
  EXPECT_TRUE(vibrator->pulses().empty()) << "not even a cancel";
  EXPECT_EQ(heard, 0) << "the switch is only read";
  // The one line comes from Stop, so the pattern overload logs nothing here. The assert also
  // guards the indexing of lines[0].
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::Info);
  EXPECT_EQ(log.lines[0].second, "停止震动");
}

TEST_F(CustomToolsTest, ServicesAreMadeOnceUntilReset) {
  IVibrate* first = &CustomTools::Vibrate();
  EXPECT_NE(dynamic_cast<DeviceVibrate*>(first), nullptr);
  EXPECT_EQ(&CustomTools::Vibrate(), first);
  first->Property().Value(true);
  ISound* efx = &CustomTools::Sound_EFX();
  EXPECT_NE(efx, &CustomTools::Sound_BGM());

  // After the reset the test looks at switch values, not addresses, because a new object may land
  // where an old one was.
  CustomTools::ResetForTests();
  EXPECT_FALSE(CustomTools::Vibrate().Property().Value()) << "a fresh wrapper starts off";
  EXPECT_FALSE(CustomTools::Sound_EFX().Property().Value());
}

// Checks both directions: values written through the wrapper are read from the store, and "d" goes
// the other way. That rules out a wrapper with a private copy of the data.
TEST_F(CustomToolsTest, PlayerPrefsForwardToTheDeviceStore) {
  IPlayerPrefs& prefs = CustomTools::PlayerPrefs();
  EXPECT_EQ(&CustomTools::PlayerPrefs(), &prefs);
  prefs.SetInt("a", 7);
  prefs.SetFloat("b", 2.5f);
  prefs.SetString("c", "text");
  EXPECT_EQ(Prefs().GetInt("a", 0), 7);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("b", 0.0f), 2.5f);
  EXPECT_EQ(Prefs().GetString("c", ""), "text");
  Prefs().SetInt("d", 4);
  EXPECT_EQ(prefs.GetInt("d", 0), 4);
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  EXPECT_FLOAT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);

  prefs.DeleteKey("a");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.HasKey("c"));
  prefs.Save();
  // Clears the whole store, including "d", which was never written through the wrapper.
  prefs.DeleteAll();
  EXPECT_FALSE(Prefs().HasKey("c"));
  EXPECT_FALSE(Prefs().HasKey("d"));
}

// Keeps the ids it is given, in call order, and ignores the flag passed to Play. The test shares
// ownership, so it can still inspect the player after handing it to InitSound.
class FakePlayer : public ISoundPlayer {
 public:
  bool IsOpen() const override { return open; }
  void IsOpen(bool value) override { open = value; }
  void Play(int id, bool) override { played.push_back(id); }
  void Stop(int id) override { stopped.push_back(id); }
  bool open = false;
  std::vector<int> played;
  std::vector<int> stopped;
};

TEST_F(CustomToolsTest, InitSoundPicksTheChannel) {
  auto music = std::make_shared<FakePlayer>();
  CustomTools::InitSound(music, /*bgm=*/true);
  // Setting the channel's property is passed on to the player, which is how music->open becomes
  // true.
  CustomTools::Sound_BGM().Property().Value(true);
  CustomTools::Sound_BGM().Play(3, true);
  EXPECT_TRUE(music->open);
  EXPECT_EQ(music->played, std::vector<int>{3});

  // The effects channel was left alone.
  LogLines log;
  // No player has been given to this channel yet. The calls must report an error instead of
  // crashing or falling through to the music player.
  CustomTools::Sound_EFX().Property().Value(true);
  CustomTools::Sound_EFX().Stop(1);
  EXPECT_TRUE(music->stopped.empty());
  bool reported = false;
  for (const auto& [level, msg] : log.lines)
    reported |= level == LogLevel::Error && msg == "音效没有初始化";
  EXPECT_TRUE(reported);

  auto effects = std::make_shared<FakePlayer>();
  CustomTools::InitSound(effects, /*bgm=*/false);
  // The same Stop(1) that found no player before now reaches one, so InitSound works even after
  // the channel has already been used.
  CustomTools::Sound_EFX().Stop(1);
  EXPECT_EQ(effects->stopped, std::vector<int>{1});
}

}  // namespace
