// The pulse gate and the level table: VibratorManager in a small game scene (FuncManager, the
// audio service, the vibrator manager) over an in-memory store and a recording vibrator.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/CustomTools.h"
#include "frame/FuncManager.h"
#include "services/AndroidTaptic.h"
#include "services/AudioManager.h"
#include "services/AudioResource.h"
#include "services/VibratorManager.h"

namespace {

using engine::LogLevel;
using engine::RecordingVibrator;

// Captures log lines for as long as it lives. The sink holds this object's address, so it must
// stay where it was built, and nested instances must end in reverse order to put the right sink
// back.
class LogLines {
 public:
  LogLines() {
    // Dropped pulses are reported at Debug, which the Info level set again in the destructor would
    // filter out.
    engine::Log::SetMinLevel(LogLevel::Debug);
    previous_ = engine::Log::SetSink([this](LogLevel level, const std::string& msg) {
      lines.push_back({level, msg});
    });
  }
  ~LogLines() {
    engine::Log::SetSink(std::move(previous_));
    engine::Log::SetMinLevel(LogLevel::Info);
  }
  // Matches on the level and a part of the message, so a test need not repeat the full wording.
  bool Has(LogLevel level, const std::string& part) const {
    for (const auto& [l, m] : lines)
      if (l == level && m.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  engine::Log::Sink previous_;
};

// Tests here change AndroidTaptic constants and leave OnSwitch listeners that hold references to
// their locals. Neither may carry over into the next test.
void ResetStatics() {
  VibratorManager::ResetForTests();
  AndroidTaptic::ResetForTests();
  CustomTools::ResetForTests();
}

// Setting up a scene takes two steps so that tests can act in between. Stored switches have to be
// written before Start, because the manager reads its flag when it wakes; objects can be switched
// off after Build and before Start.
class HapticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStatics();
    engine::PlayerStore::Install(engine::Database::kInMemory);
    auto owned = std::make_unique<RecordingVibrator>();
    vibrator = owned.get();
    engine::Platform::Install(std::make_unique<engine::NullPlatform>(engine::PlatformOptions{},
                                                                     nullptr, std::move(owned)));
    // This scene has no music sources to play on.
    Prefs().SetInt("music", 0);
  }
  void TearDown() override { ResetStatics(); }

  static engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }

  // Only creates objects; nothing wakes until Start. Without audio the audio pointer stays null
  // and the scene has no AudioManager, which is the fault case tested further down.
  void Build(bool withAudio = true) {
    scene = &runtime.CreateScene("GameScene");
    engine::GameObject* root = scene->CreateObject("Managers");
    root->AddComponent<FuncManager>();
    if (withAudio) {
      engine::GameObject* go = scene->CreateObject("Audio", &root->transform());
      go->AddComponent<AudioResource>()->config.clear();
      audio = go->AddComponent<AudioManager>();
      scene->CreateObject("BgmAudioSource", &go->transform());
      scene->CreateObject("EffectAudioSource", &go->transform());
    }
    managerObject = scene->CreateObject("Vibrator", &root->transform());
    managerObject->AddComponent<VibratorManager>();
  }
  void Start() {
    runtime.ActivateScene(*scene);
    runtime.Frame(1.0f / 60.0f);
  }
  void BuildAndStart() {
    Build();
    Start();
  }

  std::vector<std::string> Pulses() const {
    std::vector<std::string> out;
    for (const auto& p : vibrator->pulses()) out.push_back(RecordingVibrator::Describe(p));
    return out;
  }

  engine::Runtime runtime;
  engine::Scene* scene = nullptr;
  engine::GameObject* managerObject = nullptr;
  AudioManager* audio = nullptr;
  RecordingVibrator* vibrator = nullptr;
};

// ---- The gate: the manager's flag, the player's switch and the tap wrapper's switch ----

class HapticsGateTest : public HapticsTest,
                        public ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {};

// A tap through the wrapper must pass three switches, a direct Trigger only two. With enable and
// the player's switch on but the wrapper off, the first call gives 0 pulses and the second gives
// 1.
TEST_P(HapticsGateTest, PulsesOnlyWhenEveryFlagIsOn) {
  const auto [enable, playerSwitch, wrapperOn] = GetParam();
  Prefs().SetInt(VibratorManager::kVibratorEnableKey, enable ? 1 : 0);
  Prefs().SetInt("vibrator", playerSwitch ? 1 : 0);
  BuildAndStart();

  // Set after the start so that nothing done while the scene wakes can overwrite the value under
  // test.
  CustomTools::Vibrate().Property().Value(wrapperOn);
  CustomTools::Vibrate().Trigger(IVibrate::VibrateType::VibrateShort, -1);
  EXPECT_EQ(vibrator->pulses().size(), enable && playerSwitch && wrapperOn ? 1u : 0u)
      << "through the tap wrapper";

  vibrator->Clear();
  // The player's switch is read even when the enable flag is off: with flags (off, on, off) there
  // is no pulse, yet the wrapper ends up on.
  VibratorManager::Trigger(0);
  EXPECT_EQ(vibrator->pulses().size(), enable && playerSwitch ? 1u : 0u) << "directly";
  // The direct call re-reads the player's switch, which also puts the wrapper back in step.
  EXPECT_EQ(CustomTools::Vibrate().Property().Value(), playerSwitch);
}

// Two values for each of three flags make 2 x 2 x 2 = 8 cases.
INSTANTIATE_TEST_SUITE_P(AllFlags, HapticsGateTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::Bool()));

// ---- Levels ----

struct LevelCase {
  // Levels 0 to 6 have a pulse. The table also holds -1, 7 and 100 to cover both sides of that
  // range.
  int level;
  std::string withAmplitude;
  // Durations are the same as with amplitude control, but each non-zero amplitude becomes 255. The
  // zeros stay, since they mark the silent parts of a waveform.
  std::string withoutAmplitude;
};

// A waveform alternates pause and pulse, starting with a pause of 0 ms. Level 4 is thus 20 ms at
// 40, 20 ms of silence, then 80 ms at 255, 120 ms in all; repeat -1 means it plays once. An empty
// text means no pulse.
const std::vector<LevelCase>& LevelTable() {
  static const std::vector<LevelCase> table = {
      {0, "20 ms at 40", "20 ms at 255"},
      {1, "20 ms at 40", "20 ms at 255"},
      {2, "40 ms at 120", "40 ms at 255"},
      {3, "80 ms at 255", "80 ms at 255"},
      {4, "waveform {0, 20, 20, 80} at {0, 40, 0, 255} repeat -1",
       "waveform {0, 20, 20, 80} at {0, 255, 0, 255} repeat -1"},
      {5, "waveform {0, 80, 20, 40} at {0, 255, 0, 120} repeat -1",
       "waveform {0, 80, 20, 40} at {0, 255, 0, 255} repeat -1"},
      {6, "waveform {0, 40, 20, 40, 20, 80, 20, 20} at {0, 120, 0, 120, 0, 255, 0, 40} repeat -1",
       "waveform {0, 40, 20, 40, 20, 80, 20, 20} at {0, 255, 0, 255, 0, 255, 0, 255} repeat -1"},
      {-1, "", ""},
      {7, "", ""},
      {100, "", ""},
  };
  return table;
}

TEST_F(HapticsTest, EachLevelGivesItsPulse) {
  BuildAndStart();
  for (bool amplitudeControl : {true, false}) {
    // Changed while the scene is running, so the pulse code has to ask the device again and not
    // remember its first answer.
    vibrator->SetAmplitudeControl(amplitudeControl);
    for (const LevelCase& c : LevelTable()) {
      vibrator->Clear();
      VibratorManager::Trigger(c.level);
      const std::string& expected = amplitudeControl ? c.withAmplitude : c.withoutAmplitude;
      const std::vector<std::string> want =
          expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected};
      EXPECT_EQ(Pulses(), want) << "level " << c.level << (amplitudeControl ? " with" : " without")
                                << " amplitude control";
    }
  }
}

// With these changes the Success pattern is pause 0, light 25, gap 25, heavy 80, at amplitudes 0,
// 40, 0, 200. The gap uses the light duration too, which is why 25 appears twice.
TEST_F(HapticsTest, PatternsAreBuiltFromTheConstantsOnFirstUse) {
  BuildAndStart();
  // Both constants have to change before the first pattern is triggered, as that call fixes the
  // patterns.
  AndroidTaptic::LightDuration = 25;
  AndroidTaptic::HeavyAmplitude = 200;
  VibratorManager::Trigger(static_cast<int>(HapticTypes::Success));
  // Built once: later changes reach the one-shots but not the patterns.
  AndroidTaptic::LightDuration = 30;
  VibratorManager::Trigger(static_cast<int>(HapticTypes::Success));
  // LightImpact is a one-shot and reads the constant on each call, so it gets 30 ms while the
  // pattern keeps 25.
  VibratorManager::Trigger(static_cast<int>(HapticTypes::LightImpact));
  // The extra parentheses stop the macro from splitting the braced list at its commas.
  EXPECT_EQ(Pulses(), (std::vector<std::string>{
                          "waveform {0, 25, 25, 80} at {0, 40, 0, 200} repeat -1",
                          "waveform {0, 25, 25, 80} at {0, 40, 0, 200} repeat -1", "30 ms at 40"}));
}

// ---- Throttle ----

TEST_F(HapticsTest, UpdateTriggerPulsesAtMostOncePer50Milliseconds) {
  BuildAndStart();
  // The call comes before the frame, so the first one fires at once. The next two come 0.02 s and
  // 0.04 s later and are refused, and the one at 0.06 s passes: frames 0, 3 and so on to 27 give
  // 10 pulses.
  for (int frame = 0; frame < 30; ++frame) {
    VibratorManager::UpdateTrigger(0, 0.0f);
    runtime.Frame(0.02f);
  }
  // 0.05 s of 0.02 s frames: every third call gets through.
  ASSERT_EQ(vibrator->pulses().size(), 10u);
  // Starts at 1 because each pulse is compared with the one before it. The tolerance absorbs
  // rounding in the summed frame times.
  for (size_t i = 1; i < vibrator->pulses().size(); ++i)
    EXPECT_NEAR(vibrator->pulses()[i].time - vibrator->pulses()[i - 1].time, 0.06, 1e-4);
}

TEST_F(HapticsTest, UpdateTriggerWaitsOnGameTime) {
  BuildAndStart();
  VibratorManager::UpdateTrigger(0, 0.0f);
  engine::Time::SetTimeScale(0.0f);
  // Ten frames are 0.2 s of real time, well past the 50 ms limit, but at scale 0 they add no game
  // time.
  runtime.RunFrames(10, 0.02f);
  VibratorManager::UpdateTrigger(0, 0.0f);
  EXPECT_EQ(vibrator->pulses().size(), 1u) << "a paused game keeps the throttle closed";
  engine::Time::SetTimeScale(1.0f);
  // Three frames at normal scale add 0.06 s of game time, just enough to open the throttle again.
  runtime.RunFrames(3, 0.02f);
  VibratorManager::UpdateTrigger(0, 0.0f);
  EXPECT_EQ(vibrator->pulses().size(), 2u);
}

// ---- The enable flag ----

TEST_F(HapticsTest, FreshInstallWritesBothKeysAsOnAndPulses) {
  BuildAndStart();
  EXPECT_TRUE(VibratorManager::VibratorEnable());
  // The default of -1 tells a missing key from a stored 0, so reading 1 proves that the value was
  // really written.
  EXPECT_EQ(Prefs().GetInt(VibratorManager::kVibratorEnableKey, -1), 1);
  VibratorManager::Trigger(0);
  EXPECT_EQ(Prefs().GetInt("vibrator", -1), 1);
  EXPECT_EQ(Pulses(), std::vector<std::string>{"20 ms at 40"});
}

TEST_F(HapticsTest, WakeLoadsTheStoredFlagAndTellsListeners) {
  Prefs().SetInt(VibratorManager::kVibratorEnableKey, 0);
  std::vector<bool> heard;
  // Has to be added before the scene starts, since the manager announces the loaded flag while
  // waking. The single entry expected below shows that it does so once.
  VibratorManager::OnSwitch.Add([&](bool on) { heard.push_back(on); });
  BuildAndStart();
  EXPECT_FALSE(VibratorManager::VibratorEnable());
  EXPECT_EQ(Prefs().GetInt(VibratorManager::kVibratorEnableKey, -1), 0);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

// Only 0 and 1 are proper switch values. A 7 does not count as on merely for being non-zero; it is
// replaced by 0 in the store, so the next load finds a valid value.
TEST_F(HapticsTest, AStraySwitchValueIsReadAsOffLoggedAndWrittenBack) {
  // Created before the scene because the warning is logged during start-up.
  LogLines log;
  Prefs().SetInt(VibratorManager::kVibratorEnableKey, 7);
  BuildAndStart();
  EXPECT_FALSE(VibratorManager::VibratorEnable());
  EXPECT_EQ(Prefs().GetInt(VibratorManager::kVibratorEnableKey, -1), 0);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "\"VibratorEnable\" switch read 7"));
}

TEST_F(HapticsTest, NoPulseBeforeTheManagerWakes) {
  Build();
  // Switched off between Build and Start, so activating the scene does not wake this manager. Its
  // flag is never loaded, and a Trigger neither pulses nor writes the key.
  managerObject->SetActive(false);
  Start();
  VibratorManager::Trigger(0);
  EXPECT_TRUE(vibrator->pulses().empty());
  EXPECT_FALSE(Prefs().HasKey(VibratorManager::kVibratorEnableKey));

  // Activation wakes the manager at once: the Trigger that follows succeeds without a frame in
  // between.
  managerObject->SetActive(true);
  VibratorManager::Trigger(0);
  EXPECT_EQ(vibrator->pulses().size(), 1u);
}

TEST_F(HapticsTest, WritesPersistAndReachEveryListenerEachTime) {
  BuildAndStart();
  std::vector<bool> heard;
  engine::Unregister handle = VibratorManager::OnSwitch.Add([&](bool on) { heard.push_back(on); });

  VibratorManager::SetVibratorEnable(false);
  EXPECT_EQ(Prefs().GetInt(VibratorManager::kVibratorEnableKey, -1), 0);
  // Setting the value it already has still notifies, which accounts for the second false in the
  // list.
  VibratorManager::SetVibratorEnable(false);
  VibratorManager::Switch();
  EXPECT_TRUE(VibratorManager::VibratorEnable());
  EXPECT_EQ(Prefs().GetInt(VibratorManager::kVibratorEnableKey, -1), 1);
  EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));

  // After this the switch still flips from on to off, but the list keeps its three entries.
  handle.UnRegister();
  VibratorManager::Switch();
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FALSE(VibratorManager::VibratorEnable());
}

// Binding a listener calls the listeners already there as well, so "a" hears the current value
// again although nothing changed. Listeners must therefore tolerate repeated values. They run in
// the order they were added.
TEST_F(HapticsTest, BindEventCallsTheWholeChainWithTheCurrentValue) {
  BuildAndStart();
  std::vector<std::string> heard;
  VibratorManager::OnSwitch.Add(
      [&](bool on) { heard.push_back(std::string("a:") + (on ? "on" : "off")); });
  VibratorManager::BindEvent(
      [&](bool on) { heard.push_back(std::string("b:") + (on ? "on" : "off")); });
  EXPECT_EQ(heard, (std::vector<std::string>{"a:on", "b:on"}));
}

// ---- Faults are dropped, not thrown, and leave a trace ----

TEST_F(HapticsTest, TriggerWithoutAudioServiceDropsThePulseWithADebugLine) {
  // Trigger needs the AudioManager to read the player's switch. When there is none, the failure is
  // caught inside Trigger, the pulse is lost and the reason goes to the log.
  Build(/*withAudio=*/false);
  Start();
  // Opened after the start so that it holds only what Trigger logs.
  LogLines log;
  EXPECT_NO_THROW(VibratorManager::Trigger(0));
  EXPECT_TRUE(vibrator->pulses().empty());
  EXPECT_TRUE(log.Has(LogLevel::Debug, "VibratorManager.Trigger(0) dropped"));
  EXPECT_TRUE(log.Has(LogLevel::Debug, "AudioManager"));
}

TEST_F(HapticsTest, TriggerDropsAPulseTheDeviceRefuses) {
  BuildAndStart();
  // Level 0 takes its amplitude from this constant. The vibrator rejects 0 before recording
  // anything, and Trigger turns that refusal into a Debug line.
  AndroidTaptic::LightAmplitude = 0;  // outside 1..255
  LogLines log;
  EXPECT_NO_THROW(VibratorManager::Trigger(0));
  EXPECT_TRUE(vibrator->pulses().empty());
  EXPECT_TRUE(log.Has(LogLevel::Debug, "amplitude 0"));
}

// A platform whose machine has no vibrator at all.
class AbsentVibrator : public engine::Vibrator {
 public:
  bool HasVibrator() const override { return false; }
  bool HasAmplitudeControl() const override { return false; }
  // Throws so that a caller who skips the HasVibrator check is noticed. OneShot, Waveform and
  // Cancel share this behaviour, while the two queries simply answer no.
  void OneShot(std::int64_t, int) override {
    throw std::logic_error("pulse on an absent vibrator");
  }
  void Waveform(const std::vector<std::int64_t>&, const std::vector<int>&, int) override {
    throw std::logic_error("waveform on an absent vibrator");
  }
  void Cancel() override { throw std::logic_error("cancel on an absent vibrator"); }
};

// Calls AndroidTaptic directly, without a scene or the switches in front of it, so the check for a
// missing vibrator is the only thing that can stop a pulse.
TEST(HapticsDeviceTest, AbsentVibratorIsLeftAloneQuietly) {
  engine::Runtime runtime;
  engine::Platform::Install(std::make_unique<engine::NullPlatform>(
      engine::PlatformOptions{}, nullptr, std::make_unique<AbsentVibrator>()));
  AndroidTaptic::ResetForTests();
  LogLines log;
  // Covers levels 0 to 6, both one-shots and waveforms, as they use different vibrator calls.
  for (int level = 0; level <= 6; ++level)
    EXPECT_NO_THROW(AndroidTaptic::Haptic(static_cast<HapticTypes>(level)));
  EXPECT_NO_THROW(AndroidTaptic::AndroidCancelVibrations());
  for (const auto& [level, msg] : log.lines) EXPECT_LT(level, LogLevel::Warning) << msg;
}

// A missing platform is treated as more serious than a device without a vibrator: the call still
// does not throw, but it logs a warning. The runtime alone installs no platform, which this test
// depends on.
TEST(HapticsDeviceTest, NoPlatformIsAWarning) {
  engine::Runtime runtime;
  AndroidTaptic::ResetForTests();
  LogLines log;
  EXPECT_NO_THROW(AndroidTaptic::Haptic(HapticTypes::MediumImpact));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "no platform"));
}

// ---- Device model ----

TEST(HapticsModelTest, TapticEngineFromTheModelNumber) {
  struct Case {
    const char* model;
    bool taptic;
  };
  // The number after "iPhone" decides, and it has to be compared as a number: 10 and 12 count as
  // newer than 8, though as text they sort before it. 9 passes and 8 does not. A name without a
  // number, such as "iPhoneX", is false, and so are the iPads, even with 13.
  const Case cases[] = {
      {"iPhone10,3", true}, {"iPhone9,1", true}, {"iPhone8,1", false}, {"iPhone12,8", true},
      {"iPad7,5", false},   {"iPad13,1", false}, {"Linux", false},     {"iPhoneX", false},
  };
  for (const Case& c : cases) {
    // The model is a static that IsTapticEngine reads on each call, so setting it is enough to
    // test another device.
    VibratorManager::deviceModel = c.model;
    EXPECT_EQ(VibratorManager::IsTapticEngine(), c.taptic) << c.model;
  }
  // This test has no fixture to clean up after it, so it restores the static model itself and
  // checks that the reset worked.
  VibratorManager::ResetForTests();
  EXPECT_EQ(VibratorManager::deviceModel, "Linux");
}

}  // namespace
