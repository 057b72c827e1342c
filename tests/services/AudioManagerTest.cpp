// The audio service in a small scene over a null platform: the three switches in the preference
// store, the effect and music pools, and the shipped clip table.
#include "services/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/WavFile.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/null/SilentAudioDevice.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/CustomTools.h"
#include "frame/NameCode.h"
#include "services/AudioClipNames.h"
#include "services/AudioResource.h"

namespace {

using engine::LogLevel;

// Collects log messages in place of the current sink for as long as it lives; nothing is passed on
// to the sink it replaced. The installed lambda holds this object's address, so it must stay where
// it was built, and two of them must end in reverse order of their start, since each puts back the
// sink it found.
class LogLines {
 public:
  LogLines() {
    previous_ = engine::Log::SetSink([this](LogLevel level, const std::string& msg) {
      lines.push_back({level, msg});
    });
  }
  ~LogLines() { engine::Log::SetSink(std::move(previous_)); }
  // Matches the whole message, not a part of it, so a changed wording counts as zero.
  int Count(LogLevel level, const std::string& text) const {
    int n = 0;
    for (const auto& [l, m] : lines) n += l == level && m == text ? 1 : 0;
    return n;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  engine::Log::Sink previous_;
};

// Gives each test a folder named after its suite and test, so tests do not share files. What an
// earlier run left there is removed first. It needs a running test: outside one, gtest returns no
// test info and the names below could not be read.
std::filesystem::path Scratch() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             ("ringsort-audiomanager-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes a mono file of one constant level; only its length matters to the tests. At 44100 samples
// a second, 0.1 s makes 4410 samples.
std::string Tone(const std::filesystem::path& file, double seconds) {
  std::vector<std::int16_t> samples(static_cast<size_t>(seconds * 44100), 1000);
  EXPECT_TRUE(engine::WavFile::Write(file, samples, 44100, 1));
  return file.string();
}

// The audio service's object as a scene holds it: the manager and its clip table, with a music
// pool and an effect pool of one source each below it.
class AudioManagerTest : public ::testing::Test {
 protected:
  // Each test gets a fresh in-memory store, so every switch starts without a key, and a fresh
  // platform whose device has no plays yet.
  AudioManagerTest() : dir(Scratch()) {
    // The effect pool grows by cloning, which needs the types registered.
    engine::RegisterAudioComponents(engine::ComponentRegistry::Global());
    engine::ComponentRegistry::Global().Register<AudioResource>();
    CustomTools::ResetForTests();
    engine::PlayerStore::Install(engine::Database::kInMemory);
    engine::EngineSystems::Install(std::make_unique<engine::NullPlatform>());
    // The cast holds only because the platform installed just above is the null one. The device
    // belongs to that platform; the fixture merely points at it.
    device = &static_cast<engine::SilentAudioDevice&>(engine::Platform::Current()->audio());
    music = engine::AudioClip(Tone(dir / "music.wav", 3.0));
    click = engine::AudioClip(Tone(dir / "click.wav", 0.1));
    glass = engine::AudioClip(Tone(dir / "glass.wav", 0.4));
  }
  // The body runs before the members are destroyed, so the clip files go while the runtime still
  // stands. The error code overload keeps a failed removal from throwing out of a destructor.
  ~AudioManagerTest() override {
    CustomTools::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }

  // Builds the scene and wakes it.
  void Start(bool withPools = true) {
    scene = &runtime.CreateScene("GameScene");
    engine::GameObject* go = scene->CreateObject("AudioManager");
    resource = go->AddComponent<AudioResource>();
    // A table with a config path loads it at wake. Clearing the path leaves the three short clips
    // set below as the table.
    resource->config.clear();
    resource->bgmSoundRes = {{AudioClipType::DefaultBgm, music}};
    resource->audioClipRes = {{AudioClipType::OnClickBtn, click},
                              {AudioClipType::GlassBreak, glass}};
    audio = go->AddComponent<AudioManager>();
    if (withPools) {
      // The manager looks for its pools by these names when it wakes, so both objects must hang
      // below it before the scene is activated.
      engine::GameObject* bgm = scene->CreateObject(NameCode::ObjBgmAudioSource, &go->transform());
      bgmSource = bgm->AddComponent<engine::AudioSource>();
      effects = scene->CreateObject(NameCode::ObjEffectAudioSource, &go->transform());
      engine::GameObject* fx = scene->CreateObject("Fx", &effects->transform());
      // Deliberately not the defaults: a clone of this source has to end at position 0 and scale
      // 1, which could not be told from a plain copy if the original stood there too.
      fx->transform().SetLocalPosition({1, 2, 3});
      fx->transform().SetLocalScale({2, 2, 2});
      fx->AddComponent<engine::AudioSource>();
    }
    // The manager wakes here and reads the music switch, so a test that wants a stored switch to
    // count at wake must write it before calling Start.
    runtime.ActivateScene(*scene);
  }

  // The plays of one clip on the device.
  int PlaysOf(const engine::AudioClip& clip) const {
    // Plays are told apart by file path, which is why every clip of the fixture has a file of its
    // own.
    int n = 0;
    for (const auto& p : device->plays()) n += p.path == clip.path() ? 1 : 0;
    return n;
  }

  std::filesystem::path dir;
  engine::Runtime runtime;
  engine::SilentAudioDevice* device = nullptr;
  engine::AudioClip music, click, glass;
  // Null until the first Start; a test that starts more than once unloads the old scene through it
  // first.
  engine::Scene* scene = nullptr;
  AudioResource* resource = nullptr;
  AudioManager* audio = nullptr;
  // Set by Start only when pools are asked for, as is the effect pool below.
  engine::AudioSource* bgmSource = nullptr;
  engine::GameObject* effects = nullptr;
};

// ---- Switches ----

struct SwitchCase {
  const char* what;
  int stored;  // kAbsent: no key
  // What the getter returns, and below it what the getter leaves in the store: reading a missing
  // or stray value also repairs it.
  int reads;
  int storedAfter;
};
// Lies outside the stored values of the table. It also serves as the default for GetInt, so a
// missing key can never pass for a 0 or a 1.
constexpr int kAbsent = -100;
const SwitchCase kSwitchCases[] = {
    {"absent reads as on and is written", kAbsent, 1, 1},
    {"off stays off", 0, 0, 0},
    {"on stays on", 1, 1, 1},
    {"a stray 7 is put back to on", 7, 1, 1},
    {"a stray -1 is put back to on", -1, 1, 1},
    {"a stray -5 is put back to on", -5, 1, 1},
};

// One row for each preference key with its getter and setter. The lambdas capture nothing, so they
// convert to plain function pointers, and the tests below run the same steps over all three
// switches.
struct Switch {
  const char* key;
  int (*read)(AudioManager&);
  void (*write)(AudioManager&, int);
};
const Switch kSwitches[] = {
    {"sound", [](AudioManager& a) { return a.soundSwitch(); },
     [](AudioManager& a, int v) { a.SetSoundSwitch(v); }},
    {"music", [](AudioManager& a) { return a.musicSwitch(); },
     [](AudioManager& a, int v) { a.SetMusicSwitch(v); }},
    {"vibrator", [](AudioManager& a) { return a.vibratorSwitch(); },
     [](AudioManager& a, int v) { a.SetVibratorSwitch(v); }},
};

// One manager goes through all 18 pairs of switch and case, so a value it remembered from the case
// before would show up as a wrong read.
TEST_F(AudioManagerTest, EverySwitchReadsTheStoreAfreshByTheTable) {
  Start();
  for (const Switch& s : kSwitches) {
    for (const SwitchCase& c : kSwitchCases) {
      SCOPED_TRACE(std::string(s.key) + ": " + c.what);
      // The key is there from the case before, so absence has to be made by deleting it.
      if (c.stored == kAbsent)
        Prefs().DeleteKey(s.key);
      else
        Prefs().SetInt(s.key, c.stored);
      EXPECT_EQ(s.read(*audio), c.reads);
      ASSERT_TRUE(Prefs().HasKey(s.key));
      EXPECT_EQ(Prefs().GetInt(s.key, kAbsent), c.storedAfter);
    }
  }
}

TEST_F(AudioManagerTest, FlippingAStrayValueAlwaysLandsOnOffThenOn) {
  Start();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    Prefs().SetInt(s.key, 7);
    // The flip works on the repaired value: 7 reads as 1, so 0 is written. Taken from the raw
    // value it would write 1 - 7 = -6, which reads as on again.
    s.write(*audio, 1 - s.read(*audio));
    EXPECT_EQ(s.read(*audio), 0);
    s.write(*audio, 1 - s.read(*audio));
    EXPECT_EQ(s.read(*audio), 1);
    EXPECT_EQ(Prefs().GetInt(s.key, kAbsent), 1);
  }
}

TEST_F(AudioManagerTest, WritesPersistAndTheNextReadSeesThem) {
  Start();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    s.write(*audio, 0);
    EXPECT_EQ(Prefs().GetInt(s.key, kAbsent), 0);
    EXPECT_EQ(s.read(*audio), 0);
    s.write(*audio, 1);
    EXPECT_EQ(Prefs().GetInt(s.key, kAbsent), 1);
    Prefs().SetInt(s.key, 0);  // written elsewhere: seen at once
    EXPECT_EQ(s.read(*audio), 0);
  }
}

// The vibration service keeps its own flag, which follows the switch on reads as well as on
// writes. Until the first read or write the flag is false, even though an absent key means on.
TEST_F(AudioManagerTest, TheVibrationSwitchDrivesTheVibrationService) {
  Start();
  PropertyEvent<bool>& allowed = CustomTools::Vibrate().Property();
  EXPECT_FALSE(allowed.Value()) << "nothing read yet";
  EXPECT_EQ(audio->vibratorSwitch(), 1);
  EXPECT_TRUE(allowed.Value()) << "absent: on";
  Prefs().SetInt(NameCode::PreVibrator, 0);
  // Called for its effect alone: the store was changed behind the manager, and the service learns
  // of it through this read.
  audio->vibratorSwitch();
  EXPECT_FALSE(allowed.Value());
  audio->SetVibratorSwitch(1);
  EXPECT_TRUE(allowed.Value());
  audio->SetVibratorSwitch(0);
  EXPECT_FALSE(allowed.Value());
  EXPECT_EQ(Prefs().GetInt(NameCode::PreVibrator, kAbsent), 0);
  // The sound and music switches leave it alone.
  audio->SetSoundSwitch(1);
  audio->musicSwitch();
  EXPECT_FALSE(allowed.Value());
}

// ---- Effects ----

TEST_F(AudioManagerTest, AnEffectIsAOneShotOfItsClipAtTheGivenVolume) {
  Start();
  // The pool's one source, taken before the play so that its state can be checked afterwards.
  auto* fx = effects->transform().GetChild(0)->gameObject().GetComponent<engine::AudioSource>();
  audio->PlayAudioEffect(AudioClipType::GlassBreak, 0.5f, false);
  ASSERT_EQ(PlaysOf(glass), 1);
  EXPECT_FLOAT_EQ(device->plays().back().volume, 0.5f);
  EXPECT_FALSE(device->plays().back().loop);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_TRUE(fx->clip().empty()) << "a one-shot leaves the source's clip alone";
  ASSERT_FALSE(audio->played().empty());
  EXPECT_EQ(audio->played().back().type, AudioClipType::GlassBreak);
}

TEST_F(AudioManagerTest, WithSoundOffNoEffectPlaysAndTheMusicGoesOn) {
  // Stored before the wake, with the music key left absent, so music starts while effects are off.
  Prefs().SetInt(NameCode::PreSound, 0);
  Start();
  ASSERT_TRUE(bgmSource->isPlaying());
  const size_t before = device->plays().size();
  audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);
  // Asked twice on purpose. If effects got through, the second would find the only source busy and
  // clone it, and the child count below would be 2.
  audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);
  EXPECT_EQ(device->plays().size(), before);
  EXPECT_EQ(effects->transform().childCount(), 1) << "no source was taken";
  EXPECT_TRUE(bgmSource->isPlaying());
}

TEST_F(AudioManagerTest, ThePoolGrowsByOneCloneWhenEverySourceIsBusy) {
  Start();
  engine::Transform& original = *effects->transform().GetChild(0);
  // No frame runs between the three calls, so each earlier click is still sounding. The first
  // takes the original source and the other two add a clone each, which makes three.
  for (int i = 0; i < 3; ++i) audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);

  EXPECT_EQ(PlaysOf(click), 3);
  ASSERT_EQ(audio->effectAudioSources.size(), 3u);
  ASSERT_EQ(effects->transform().childCount(), 3);
  // Clones keep the original's name but not its placement, and the manager's list holds them in
  // the same order as the children.
  for (int i = 1; i < 3; ++i) {
    engine::Transform& clone = *effects->transform().GetChild(i);
    EXPECT_EQ(clone.gameObject().name(), "Fx");
    EXPECT_EQ(clone.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(clone.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(audio->effectAudioSources[static_cast<size_t>(i)].get(),
              clone.gameObject().GetComponent<engine::AudioSource>());
  }
  EXPECT_EQ(original.localPosition(), glm::vec3(1, 2, 3));

  // Once the clicks are over the first source serves again: the pool never shrinks nor grows.
  runtime.RunFrames(12);
  // All three sources are idle again, and the search goes from the front of the list: index 0
  // plays and index 1 stays silent.
  audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);
  EXPECT_EQ(audio->effectAudioSources.size(), 3u);
  EXPECT_TRUE(audio->effectAudioSources[0]->isPlaying());
  EXPECT_FALSE(audio->effectAudioSources[1]->isPlaying());
}

TEST_F(AudioManagerTest, ACueWithoutAClipPlaysNothingAndTakesNoSource) {
  Start();
  audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);  // the only source is busy now
  LogLines log;
  const size_t before = device->plays().size();
  // With the only source busy, a search for a source ahead of the clip check would have cloned one
  // and left two in the list. The missing clip is not logged either.
  audio->PlayAudioEffect(AudioClipType::Victory, 1.0f, false);
  EXPECT_EQ(device->plays().size(), before);
  EXPECT_EQ(audio->effectAudioSources.size(), 1u);
  EXPECT_TRUE(log.lines.empty());
}

// ---- Music ----

struct WakeCase {
  const char* what;
  int storedMusic;  // kAbsent: no key
  bool plays;
};

TEST_F(AudioManagerTest, MusicStartsOnWakeOnlyWhenTheMusicSwitchIsOn) {
  const WakeCase cases[] = {{"first run", kAbsent, true}, {"on", 1, true}, {"off", 0, false}};
  for (const WakeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Null on the first round. Later rounds unload the scene of the round before, so that one
    // manager and one music source exist at a time.
    if (scene) runtime.UnloadScene(*scene);
    // The device outlives the scenes, so the plays of the last round must be dropped before they
    // are counted again.
    device->ClearPlays();
    if (c.storedMusic == kAbsent)
      Prefs().DeleteKey(NameCode::PreMusic);
    else
      Prefs().SetInt(NameCode::PreMusic, c.storedMusic);
    Start();
    EXPECT_EQ(bgmSource->isPlaying(), c.plays);
    if (!c.plays) {
      EXPECT_TRUE(device->plays().empty());
      // The checks below describe the one play at wake, which an off switch does not have.
      continue;
    }
    ASSERT_EQ(device->plays().size(), 1u);
    EXPECT_EQ(device->plays()[0].path, music.path());
    EXPECT_FLOAT_EQ(device->plays()[0].volume, 0.5f);
    EXPECT_TRUE(device->plays()[0].loop);
    EXPECT_EQ(bgmSource->clip(), music);
  }
}

TEST_F(AudioManagerTest, ChangingTheMusicSwitchWaitsForTheNextStart) {
  Start();
  ASSERT_TRUE(bgmSource->isPlaying());
  audio->SetMusicSwitch(0);
  runtime.RunFrames(5);
  EXPECT_TRUE(bgmSource->isPlaying()) << "the music already playing is not touched";

  runtime.UnloadScene(*scene);
  // The stored 0 outlives the scene because the preference store is not part of it; the new
  // manager reads it at wake.
  Start();
  EXPECT_FALSE(bgmSource->isPlaying());
  audio->SetMusicSwitch(1);
  runtime.RunFrames(5);
  EXPECT_FALSE(bgmSource->isPlaying()) << "nothing plays until the next start";
}

// ---- Faults of the scene ----

TEST_F(AudioManagerTest, MissingPoolsAreLoggedAndNothingPlays) {
  // Must stand before Start, since the first errors are logged during the wake.
  LogLines log;
  Start(/*withPools=*/false);
  // One for each of the two pools that are missing.
  EXPECT_EQ(log.Count(LogLevel::Error, "找不到对应名字的子物体！"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "音效播放器集合数目为0"), 1) << "the music at wake";
  audio->PlayAudioEffect(AudioClipType::OnClickBtn, 1.0f, false);
  EXPECT_EQ(log.Count(LogLevel::Error, "音效播放器集合数目为0"), 2);
  EXPECT_TRUE(device->plays().empty());
  EXPECT_EQ(audio->played().size(), 1u) << "the request is still on record";
}

// ---- The name-bound music operations ----

TEST_F(AudioManagerTest, MusicSourcesCanBeDrivenByName) {
  // Keeps the music from starting at wake, so the first play on the source is the one asked for by
  // name.
  Prefs().SetInt(NameCode::PreMusic, 0);
  Start();
  // PlaySound is given a source's name and no clip, so the source has to carry one already.
  bgmSource->SetClip(music);
  audio->PlaySound(NameCode::ObjBgmAudioSource, false, true);
  ASSERT_TRUE(bgmSource->isPlaying());
  EXPECT_TRUE(bgmSource->loop());
  audio->PlaySound(NameCode::ObjBgmAudioSource, false, true);
  EXPECT_EQ(PlaysOf(music), 1) << "no overlap asked: a playing source is left alone";
  // An unknown name plays nothing; the check is that the call returns and the steps below still
  // hold.
  audio->PlaySound("NoSuchSource", true, false);

  audio->ChangeVolume(NameCode::ObjBgmAudioSource, 0.2f, 0.5f);
  // Enough frames to cover the 0.5 s the volume takes to reach 0.2.
  runtime.RunFrames(40);
  EXPECT_NEAR(bgmSource->volume(), 0.2f, 1e-4f);

  audio->SetSoundSwitch(0);
  // Applies the sound switch to the music source too: with sound off its volume drops to 0, while
  // it goes on playing until it is stopped below.
  audio->Reflash();
  EXPECT_FLOAT_EQ(bgmSource->volume(), 0.0f);
  audio->StopSound(NameCode::ObjBgmAudioSource, false, false);
  EXPECT_FALSE(bgmSource->isPlaying());
}

// ---- The shipped clip table ----

TEST(AudioResourceConfig, TheShippedTableNamesEveryCueOnceWithAGeneratedClip) {
  engine::Runtime runtime;
  AudioResource table;
  table.LoadConfig(AudioResource::kDefaultConfig);
  ASSERT_EQ(table.bgmSoundRes.size(), 1u);
  EXPECT_EQ(table.bgmSoundRes[0].audioClipType, AudioClipType::DefaultBgm);
  // One music entry plus the effects make up all the cues, so kCount - 1 effects remain. The loop
  // asks for that many cues and wants a clip for each, so a cue entered twice would leave another
  // one empty.
  EXPECT_EQ(table.bgmSoundRes.size() + table.audioClipRes.size(),
            static_cast<size_t>(AudioClipNames::kCount));
  for (int i = 1; i < AudioClipNames::kCount; ++i) {
    const auto cue = static_cast<AudioClipType>(i);
    const engine::AudioClip clip = table.GetAudioClip(cue);
    SCOPED_TRACE(AudioClipNames::Name(cue));
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.path(), "audio/" + AudioClipNames::Name(cue) + ".wav");
    EXPECT_TRUE(engine::AssetPaths::Exists(clip.path()))
        << engine::AssetPaths::Resolve(clip.path());
  }
  EXPECT_TRUE(engine::AssetPaths::Exists(table.GetBgm(AudioClipType::DefaultBgm).path()));
}

TEST(AudioResourceConfig, ABadTableNamesTheFileAndTheEntry) {
  const auto dir = Scratch();
  struct Case {
    const char* text;
    const char* place;
    const char* detail;
  };
  // The place is "section.key" when one entry is at fault and the bare section name when the
  // section itself is: missing, unknown, of the wrong type, or without its DefaultBgm.
  const Case cases[] = {
      {R"({"music": {"DefaultBgm": "a.wav"}, "effects": {"OnClick": "b.wav"}})", "effects.OnClick",
       "unknown cue"},
      {R"({"music": {"DefaultBgm": "a.wav"}, "effects": {"GetCoin": 3}})", "effects.GetCoin",
       "expected a clip path"},
      {R"({"music": {"DefaultBgm": ""}, "effects": {}})", "music.DefaultBgm",
       "expected a clip path"},
      {R"({"music": {"Victory": "v.wav"}, "effects": {}})", "music", "DefaultBgm"},
      {R"({"music": {"DefaultBgm": "a.wav"}})", "effects", "missing"},
      {R"({"music": {"DefaultBgm": "a.wav"}, "effects": {}, "voices": {}})", "voices",
       "unknown section"},
      {R"({"music": ["a.wav"], "effects": {}})", "music", "expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto file = (dir / "audio.json").string();
    // The temporary stream closes at the end of this statement, so the text is complete on disk
    // before it is loaded. Opening it also empties the file of the case before.
    std::ofstream(file) << c.text;
    AudioResource table;
    try {
      table.LoadConfig(file);
      // Reached only when the load did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.place(), c.place);
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
    }
  }
  // There is no fixture here to clean up. If the test ends early, the next call of Scratch for it
  // removes the folder.
  std::filesystem::remove_all(dir);
}

TEST(AudioResourceConfig, ABadTableAtWakeIsLoggedAndLeavesNoClips) {
  const auto dir = Scratch();
  const auto file = (dir / "audio.json").string();
  std::ofstream(file) << R"({"music": {}, "effects": {}})";
  engine::Runtime runtime;
  engine::Scene& scene = runtime.CreateScene("GameScene");
  auto* table = scene.CreateObject("Audio")->AddComponent<AudioResource>();
  // The table is loaded at wake, so the path may still be set after the component is added, as
  // long as the scene is not active.
  table->config = file;
  LogLines log;
  runtime.ActivateScene(scene);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::Error);
  EXPECT_NE(log.lines[0].second.find(file), std::string::npos);
  // Asking for a clip after the failed load yields an empty one and does not try the load again,
  // which the unchanged line count below confirms.
  EXPECT_TRUE(table->GetBgm(AudioClipType::DefaultBgm).empty());
  EXPECT_EQ(log.lines.size(), 1u) << "reported once";
  std::filesystem::remove_all(dir);
}

}  // namespace
