// Level counters and level loading, from the template list and from packed archives, on the small
// game scene (three list templates whose roots record their set-up).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "frame/BaseUIManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/ILevelHud.h"
#include "frame/LevelManager.h"
#include "frame/PackedAssetLoader.h"
#include "tests/support/frame/FrameSceneFixture.h"
#include "tests/support/frame/RecordingLevelMessage.h"

namespace {

using engine::GameObject;
namespace fs = std::filesystem;

// The HUD as the level loader sees it: the level number shown.
struct RecordingHud : BaseUIManager, ILevelHud {
  // Stays 0 until a load reports its number, which is at least 1 in these tests.
  int levelNum = 0;
  void ShowLevelNumber(int total) override { levelNum = total; }
  void ResetLinkCount() override {}
  void InitAlbumButton(int) override {}
  void FlyStarsToAlbum(const glm::vec3&, std::function<std::optional<float>()>, engine::Object*) override {}
};

// One message caught by the test's log sink.
struct Logged {
  engine::LogLevel level;
  std::string text;
};

class LevelManagerTest : public ::testing::Test {
 protected:
  // The HUD joins the scene in the constructor, before a test calls f.Start().
  LevelManagerTest() { hud = f.scene->CreateObject("Hud", &f.canvas->transform())->AddComponent<RecordingHud>(); }
  void SetUp() override {
    // The sink captures this, so TearDown has to put the previous one back before the fixture is
    // destroyed.
    previousSink_ = engine::Log::SetSink(
        [this](engine::LogLevel level, const std::string& msg) { logs_.push_back({level, msg}); });
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink_);
    // Developer mode is a global switch; left on, it would make the keys work in later tests.
    engine::Application::SetDevMode(false);
  }

  // Looks the manager up on each call, so it can be used only once the instance is registered,
  // after f.Start().
  IGlobalModel& Model() { return GlobalModelMgr::Instance()->GlobalModel(); }
  // Unlike the model, the stored values can be written before f.Start(), which is how a test
  // plants what an earlier run saved.
  engine::PrefStore& Prefs() { return engine::PlayerStore::Current().prefs(); }
  LevelManager& Levels() { return *f.levelManager; }
  std::vector<std::string>& Events() { return RecordingLevelMessage::Events(); }

  // Sets the four counters (through the model, so they are saved as the game saves them).
  void SetCounters(int parent, int total, int last = 1) {
    Model().CurrentParentLevelNum().SetValue(parent);
    Model().TotalLevelNum().SetValue(total);
    Model().LastLevelNum().SetValue(last);
  }
  // Lists the children of the level parent in the order they were loaded, inactive ones included.
  // Old levels are kept, so the size counts the successful loads.
  std::vector<GameObject*> Instances() {
    std::vector<GameObject*> out;
    for (engine::Transform* t : Levels().levelParent->children()) out.push_back(&t->gameObject());
    return out;
  }
  std::string CurrentLabel() {
    // The cast gives null both when no level is loaded and when its message is of another type.
    auto* message = dynamic_cast<RecordingLevelMessage*>(Levels().CurrentLevelMessage());
    return message ? message->label : "(none)";
  }
  // With the default empty text each message of the level matches, since an empty string is found
  // at position 0.
  std::vector<std::string> Logs(engine::LogLevel level, const std::string& containing = "") {
    std::vector<std::string> out;
    for (const Logged& l : logs_)
      if (l.level == level && l.text.find(containing) != std::string::npos) out.push_back(l.text);
    return out;
  }

  FrameSceneFixture f;
  RecordingHud* hud = nullptr;
  std::vector<Logged> logs_;
  engine::Log::Sink previousSink_;
};

// ---- Counters ----

TEST_F(LevelManagerTest, AFreshInstallPlaysTemplateOneAsLevelOne) {
  f.Start();
  EXPECT_EQ(Levels().maxLevelCount, 3) << "the list's length, set on wake";
  for (auto* counter : {&Model().CurrentParentLevelNum(), &Model().CurrentChildLevelNum(),
                        &Model().LastLevelNum(), &Model().TotalLevelNum()})
    EXPECT_EQ(counter->Value(), 1);
  ASSERT_TRUE(Levels().LoadLevel());
  EXPECT_EQ(CurrentLabel(), "1");
  EXPECT_EQ(hud->levelNum, 1);
  ASSERT_EQ(f.levelEvents.calls.size(), 1u);
  EXPECT_EQ(f.levelEvents.calls[0].what, "started");
  EXPECT_EQ(f.levelEvents.calls[0].level, 1);
  EXPECT_EQ(Events(), std::vector<std::string>{"Init 1"});
  EXPECT_EQ(Logs(engine::LogLevel::Info, "关卡加载成功！").size(), 1u);
}

// The template just played becomes the last one, and both the template index and the level number
// go up by one: from (2, 5) to last 2, template 3, level 6.
TEST_F(LevelManagerTest, AddLevelIndexMovesOnAndSavesEachCounter) {
  f.Start();
  struct Case {
    int parent, total;
    int wantParent, wantTotal;
  };
  const std::vector<Case> cases = {{1, 1, 2, 2}, {2, 5, 3, 6}};
  for (const Case& c : cases) {
    // The last level starts at 9, a value neither case expects, so a counter left alone is
    // noticed.
    SetCounters(c.parent, c.total, 9);
    Levels().AddLevelIndex();
    EXPECT_EQ(Model().LastLevelNum().Value(), c.parent);
    EXPECT_EQ(Model().CurrentParentLevelNum().Value(), c.wantParent);
    EXPECT_EQ(Model().TotalLevelNum().Value(), c.wantTotal);
    // The fallback of -1 tells a value that was not saved from a right one.
    EXPECT_EQ(Prefs().GetInt("PreLastLevelNum", -1), c.parent);
    EXPECT_EQ(Prefs().GetInt("ParentLevelNum", -1), c.wantParent);
    EXPECT_EQ(Prefs().GetInt("TotalLevelNum", -1), c.wantTotal);
  }
}

TEST_F(LevelManagerTest, AfterTheLastTemplateTheNextIsDrawnFromTheSeededSource) {
  f.Start();
  for (std::uint32_t seed : {1u, 7u, 12345u}) {
    // Seeds twice: the first run gives the expected number, the second lets AddLevelIndex repeat
    // it. This holds only while the choice of template is the first draw after seeding. The upper
    // bound is exclusive, so 4 stands for templates 1 to 3.
    engine::Random::InitState(seed);
    const int expected = engine::Random::Range(1, 4);
    engine::Random::InitState(seed);
    SetCounters(3, 50);
    Levels().AddLevelIndex();
    EXPECT_EQ(Model().CurrentParentLevelNum().Value(), expected) << "seed " << seed;
    EXPECT_EQ(Model().LastLevelNum().Value(), 3);
    EXPECT_EQ(Model().TotalLevelNum().Value(), 51) << "the level number keeps counting";
  }
  // Every template can come next, the last one played included.
  std::vector<int> seen(4, 0);
  // The source goes on from the last seed, so the run is repeatable. Three templates over 300
  // draws average 100 each, which leaves wide room above the 50 asked for.
  for (int i = 0; i < 300; ++i) {
    SetCounters(3, 1);
    Levels().AddLevelIndex();
    // An index above 3 makes at() throw; an index of 0 is counted and refused below.
    ++seen.at(static_cast<size_t>(Model().CurrentParentLevelNum().Value()));
  }
  EXPECT_EQ(seen[0], 0);
  for (int t = 1; t <= 3; ++t) EXPECT_GT(seen[static_cast<size_t>(t)], 50) << "template " << t;
}

TEST_F(LevelManagerTest, PreviousLevelStepsBackNotBelowOneAndLoads) {
  f.Start();
  struct Case {
    int parent, total;
    int wantParent, wantTotal;
  };
  // The two counters stop at 1 independently: (2, 1) becomes (1, 1), while (1, 9) becomes (1, 8).
  // At (1, 1) nothing moves, yet the level is loaded again.
  const std::vector<Case> cases = {{1, 1, 1, 1}, {3, 7, 2, 6}, {2, 1, 1, 1}, {1, 9, 1, 8}};
  for (const Case& c : cases) {
    SetCounters(c.parent, c.total, 3);
    // Each step has to report exactly one start, so the calls of the row before are dropped.
    f.levelEvents.calls.clear();
    Levels().PreviousLevel();
    EXPECT_EQ(Model().LastLevelNum().Value(), c.parent);
    EXPECT_EQ(Model().CurrentParentLevelNum().Value(), c.wantParent);
    EXPECT_EQ(Model().TotalLevelNum().Value(), c.wantTotal);
    EXPECT_EQ(CurrentLabel(), std::to_string(c.wantParent)) << "the level is loaded again";
    EXPECT_EQ(hud->levelNum, c.wantTotal);
    ASSERT_EQ(f.levelEvents.calls.size(), 1u);
    EXPECT_EQ(f.levelEvents.calls[0].level, c.wantTotal);
  }
}

// A stored template index and the template it is brought back to (the scene has three).
struct StoredIndex {
  int stored, want;
};

// Adds the parameter to the level fixture, so each stored index runs as a test with a scene of its
// own.
class StoredIndexTest : public LevelManagerTest, public ::testing::WithParamInterface<StoredIndex> {};

TEST_P(StoredIndexTest, IsClampedIntoRangeLoggedAndSaved) {
  const StoredIndex c = GetParam();
  // Written straight to the store before the start, so the counters meet it as a value saved by an
  // earlier run.
  Prefs().SetInt("ParentLevelNum", c.stored);
  // Far enough on that every stored index is a template the list may once have had.
  Prefs().SetInt("TotalLevelNum", 200);
  f.Start();
  ASSERT_TRUE(Levels().LoadLevel());
  EXPECT_EQ(CurrentLabel(), std::to_string(c.want));
  // Below 1 the counters' own read puts it right; past the last template, the load does.
  const auto warnings = Logs(engine::LogLevel::Warning, c.stored < 1 ? "\"ParentLevelNum\"" : "template index");
  ASSERT_EQ(warnings.size(), 1u);
  // The characters around the number make it match whole: 4 is sought as " 4 " and 0 as " 0, ", so
  // a digit inside another number does not count.
  EXPECT_NE(warnings[0].find(" " + std::to_string(c.stored) + (c.stored < 1 ? ", " : " ")), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[0].find(c.stored < 1 ? "put right to 1" : "using " + std::to_string(c.want)), std::string::npos)
      << warnings[0];
  // The mended index must be in the store too, or the next start would warn again.
  EXPECT_EQ(Prefs().GetInt("ParentLevelNum", -100), c.want);
  // Mended once; the next load has nothing to say.
  logs_.clear();
  ASSERT_TRUE(Levels().LoadLevel());
  EXPECT_TRUE(Logs(engine::LogLevel::Warning, "template index").empty());
}

// Two values below the range and two above it; 4 is the first index past the three templates.
INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredIndexTest,
                         ::testing::Values(StoredIndex{0, 1}, StoredIndex{-3, 1}, StoredIndex{99, 3},
                                           StoredIndex{4, 3}));

// ---- Loading from the list ----

TEST_F(LevelManagerTest, LoadingAgainDeactivatesTheOldInstanceAndSetsUpTheNew) {
  f.Start();
  ASSERT_TRUE(Levels().LoadLevel());
  // Kept as a plain pointer for the checks after the second load, which is valid because the old
  // instance is not destroyed.
  GameObject* first = Levels().currentLevel.get();
  auto* firstMessage = dynamic_cast<RecordingLevelMessage*>(Levels().CurrentLevelMessage());
  Levels().AddLevelIndex();
  // The instance keeps its world placement wherever the parent stands.
  Levels().levelParent->SetPosition({10.0f, 0.0f, 0.0f});
  f.levelEvents.calls.clear();
  Events().clear();
  // Neither level number is -1, so a callback that did not run is told from one that ran too
  // early.
  int barAtAfter = -1;
  ASSERT_TRUE(Levels().LoadLevel(
      [&] {
        Events().push_back("before");
        EXPECT_FALSE(first->activeSelf()) << "the old level goes before the callback";
      },
      [&] {
        // By now the new instance is the current level, so the label is already 2 while the HUD
        // still shows 1.
        Events().push_back("after " + CurrentLabel());
        barAtAfter = hud->levelNum;
      }));

  GameObject* second = Levels().currentLevel.get();
  ASSERT_NE(second, first);
  // Pins the order of a load: the first callback, the new instance, the second callback, and only
  // then the level's own set-up.
  EXPECT_EQ(Events(), (std::vector<std::string>{"before", "after 2", "Init 2"}));
  EXPECT_EQ(barAtAfter, 1) << "the level bar is set after the callback";
  EXPECT_EQ(hud->levelNum, 2);
  EXPECT_EQ(Instances(), (std::vector<GameObject*>{first, second}));
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(first->isDestroyed()) << "instances are kept, never destroyed";
  // The second load sets up only the new level; the old one keeps its single call.
  EXPECT_EQ(firstMessage->initCount, 1);
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_EQ(Levels().CurrentLevel(), &second->transform());
  EXPECT_EQ(Levels().levelParent->gameObject().name(), "LevelParent");
  EXPECT_EQ(Levels().levelParent->parent(), nullptr) << "at the scene root";
  // The parent stands at x = 10, yet the level is at x = 2: its placement is taken as a world
  // placement and not added to the parent's.
  const glm::vec3 world = second->transform().position();
  EXPECT_NEAR(world.x, 2.0f, 1e-5f);
  EXPECT_NEAR(world.z, -2.0f, 1e-5f);
  EXPECT_NEAR(second->transform().eulerAngles().y, 60.0f, 1e-3f);
  ASSERT_EQ(f.levelEvents.calls.size(), 1u);
  EXPECT_EQ(f.levelEvents.calls[0].what, "started");
  EXPECT_EQ(f.levelEvents.calls[0].level, 2);
}

TEST_F(LevelManagerTest, RestartReloadsTheSameLevelAndKeepsTheCounters) {
  f.Start();
  // Template 2, level 4 and last level 1 all differ, so a restart that mixes up or moves a counter
  // is noticed.
  SetCounters(2, 4, 1);
  ASSERT_TRUE(Levels().LoadLevel());
  f.levelEvents.calls.clear();
  Levels().RestartLevel();
  // The loss was reported when it was decided (GameManager); the reload reports only its start.
  ASSERT_EQ(f.levelEvents.calls.size(), 1u);
  EXPECT_EQ(f.levelEvents.calls[0].what, "started");
  EXPECT_EQ(f.levelEvents.calls[0].level, 4);
  EXPECT_EQ(Model().CurrentParentLevelNum().Value(), 2);
  EXPECT_EQ(Model().TotalLevelNum().Value(), 4);
  EXPECT_EQ(Model().LastLevelNum().Value(), 1);
  // The first load and the reload each leave an instance.
  EXPECT_EQ(Instances().size(), 2u);
  EXPECT_EQ(CurrentLabel(), "2");
}

TEST_F(LevelManagerTest, DestoryLevelForgetsTheInstanceWithoutDestroyingIt) {
  f.Start();
  Levels().DestoryLevel();  // nothing loaded: fine
  ASSERT_TRUE(Levels().LoadLevel());
  GameObject* level = Levels().currentLevel.get();
  Levels().DestoryLevel();
  EXPECT_EQ(Levels().CurrentLevel(), nullptr);
  EXPECT_EQ(Levels().CurrentLevelMessage(), nullptr);
  EXPECT_FALSE(level->activeSelf());
  EXPECT_FALSE(level->isDestroyed());
  // After being forgotten the level loads as a new instance; the old one is still under the
  // parent, which makes two.
  ASSERT_TRUE(Levels().LoadLevel());
  EXPECT_EQ(Instances().size(), 2u);
}

TEST_F(LevelManagerTest, WithoutTemplatesNothingLoads) {
  // Cleared before the start, because the count of levels is taken from the list on wake.
  Levels().levelList.clear();
  f.Start();
  EXPECT_EQ(Levels().maxLevelCount, 0);
  bool called = false;
  // A load that cannot begin returns false and calls neither callback, so a caller must not wait
  // for one.
  EXPECT_FALSE(Levels().LoadLevel([&] { called = true; }, [&] { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_TRUE(Instances().empty());
  EXPECT_TRUE(f.levelEvents.calls.empty());
}

TEST_F(LevelManagerTest, AMissingTemplateFileKeepsTheCurrentLevel) {
  const std::string missing = RINGSORT_SOURCE_DIR "/tests/support/levels/no-such-level.json";
  // The list counts from 0 and the templates from 1, so this is template 2: the first load works
  // and the one after AddLevelIndex fails.
  Levels().levelList[1] = missing;
  f.Start();
  ASSERT_TRUE(Levels().LoadLevel());
  GameObject* first = Levels().currentLevel.get();
  Levels().AddLevelIndex();
  f.levelEvents.calls.clear();
  bool called = false;
  EXPECT_FALSE(Levels().LoadLevel([&] { called = true; }));
  EXPECT_FALSE(called);
  // The failure has to be known before the old level is switched off; otherwise the player would
  // be left with no level at all.
  EXPECT_EQ(Levels().currentLevel.get(), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(CurrentLabel(), "1");
  EXPECT_EQ(Instances().size(), 1u);
  EXPECT_TRUE(f.levelEvents.calls.empty());
  EXPECT_EQ(Logs(engine::LogLevel::Error, missing).size(), 1u);
}

TEST_F(LevelManagerTest, DeveloperKeysWorkOnlyInADeveloperRun) {
  f.Start();
  // Outside a developer run the key is taken in by the frame without moving a counter or loading a
  // level.
  engine::Input::QueueKeyDown(engine::KeyCode::J);
  f.Frames(1);
  EXPECT_EQ(Model().CurrentParentLevelNum().Value(), 1);
  EXPECT_EQ(Levels().CurrentLevel(), nullptr);

  engine::Application::SetDevMode(true);
  struct Step {
    engine::KeyCode key;
    int wantParent, wantTotal;
  };
  // J goes one level on and K one back, and each press loads at once. No level was loaded before,
  // so the three presses leave three instances.
  for (const Step s : std::vector<Step>{{engine::KeyCode::J, 2, 2},
                                        {engine::KeyCode::J, 3, 3},
                                        {engine::KeyCode::K, 2, 2}}) {
    engine::Input::QueueKeyDown(s.key);
    f.Frames(1);
    EXPECT_EQ(Model().CurrentParentLevelNum().Value(), s.wantParent);
    EXPECT_EQ(Model().TotalLevelNum().Value(), s.wantTotal);
    EXPECT_EQ(CurrentLabel(), std::to_string(s.wantParent));
  }
  EXPECT_EQ(Instances().size(), 3u);
}

// ---- Packed archives ----

std::string LevelDocument(int n) {
  // For n = 2 the root is named Level2 and its label is a2. The letter tells a level from an
  // archive from a list template, whose label is just 2.
  return R"({"name": "Level)" + std::to_string(n) +
         R"(", "components": [{"type": "RecordingLevelMessage", "label": "a)" + std::to_string(n) +
         R"("}], "children": [{"name": "Board"}]})";
}

// An assets root in a temporary folder holding streaming/: the main archive with its manifest,
// levels 1..3 (level 3 named in no manifest entry) and two shared archives.
class PackedLevelTest : public LevelManagerTest {
 protected:
  void SetUp() override {
    LevelManagerTest::SetUp();
    // The test's name is part of the folder's, so tests running side by side do not share one; the
    // removal below clears what an interrupted run may have left.
    root_ = fs::temp_directory_path() / ("ringsort-packed-" + std::string(::testing::UnitTest::GetInstance()
                                                                               ->current_test_info()
                                                                               ->name()));
    fs::remove_all(root_);
    // Level 1 needs one shared archive and level 2 needs both. Level 3 is left out, which has to
    // mean that it needs nothing.
    Write("StreamingAssets", {{"manifest.json", R"({"archives": {
        "_prefabs/level/level1.prefab": {"dependencies": ["_shared/boards"]},
        "_prefabs/level/level2.prefab": {"dependencies": ["_shared/boards", "_shared/colours"]},
        "_shared/colours": {"dependencies": []}}})"}});
    // Each level's archive holds a single document, named after the level.
    for (int n = 1; n <= 3; ++n) Write(LevelManager::LevelArchiveName(n), {{"Level" + std::to_string(n) + ".json", LevelDocument(n)}});
    Write("_shared/boards", {{"Board.json", R"({"name": "Board"})"}});
    Write("_shared/colours", {{"Colours.json", R"({"name": "Colours"})"}});
    Levels().useABPackageLoadLevel = true;
    // Set by hand, since the list's length does not replace it when levels come from archives:
    // another test raises it to 4 and reaches level 4.
    Levels().maxLevelCount = 3;
  }
  void TearDown() override {
    // The root is global, so it is reset before the folder it points to is deleted.
    engine::AssetPaths::SetRoot({});
    fs::remove_all(root_);
    LevelManagerTest::TearDown();
  }
  // The scene's configuration loads from the real assets; the archives come from the folder.
  void Start() {
    f.Start();
    // Switched after the start, so the scene reads its configuration from the real root; the
    // loader then finds its archives under the new one.
    engine::AssetPaths::SetRoot(root_);
    logs_.clear();
  }
  void Write(const std::string& name, const std::vector<engine::ZipArchive::Entry>& entries) {
    // A fatal check in a helper leaves only the helper; the test that called it goes on.
    ASSERT_TRUE(engine::ZipArchive::Write((root_ / "streaming" / name).string(), entries)) << name;
  }
  void Remove(const std::string& name) { fs::remove(root_ / "streaming" / name); }
  PackedAssetLoader& Loader() { return *f.packedAssetLoader; }
  std::vector<std::string> Cached() {
    std::vector<std::string> names;
    for (const auto& [name, archive] : Loader().abCache) names.push_back(name);
    // Sorted, so the comparisons do not depend on the order in which the cache is walked.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Runs frames until `done` (the worker thread needs real time), at most about two seconds.
  template <class Pred>
  bool FramesUntil(Pred done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      f.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the loop, so a condition met by the last frame still counts.
    return done();
  }

  fs::path root_;
};

TEST_F(PackedLevelTest, AnArchiveBringsTheDependenciesTheManifestLists) {
  Start();
  EXPECT_EQ(PackedAssetLoader::Instance(), &Loader());
  EXPECT_EQ(Loader().basePath(), (root_ / "streaming").generic_string());
  EXPECT_EQ(Loader().mainABName(), "StreamingAssets");
  // One call opens the main archive, reads the manifest and loads both shared archives along with
  // level 2.
  auto level2 = Loader().LoadABPackage("_prefabs/level/level2.prefab");
  ASSERT_NE(level2, nullptr);
  EXPECT_NE(Loader().mainAB, nullptr);
  EXPECT_EQ(Loader().mainManifest.at("_prefabs/level/level2.prefab"),
            (std::vector<std::string>{"_shared/boards", "_shared/colours"}));
  // The main archive is held in mainAB and is not among the cached names.
  EXPECT_EQ(Cached(), (std::vector<std::string>{"_prefabs/level/level2.prefab", "_shared/boards", "_shared/colours"}));
  EXPECT_EQ(Loader().LoadABPackage("_prefabs/level/level2.prefab"), level2) << "cached";
  // An archive the manifest does not name needs nothing else.
  ASSERT_NE(Loader().LoadABPackage("_prefabs/level/level3.prefab"), nullptr);
  // The three from before and level 3, which brought nothing with it.
  EXPECT_EQ(Cached().size(), 4u);
  EXPECT_TRUE(Logs(engine::LogLevel::Error).empty());
}

TEST_F(PackedLevelTest, AMissingDependencyFailsTheArchive) {
  Remove("_shared/colours");
  Start();
  EXPECT_EQ(Loader().LoadABPackage("_prefabs/level/level2.prefab"), nullptr);
  // Dependencies load in the order listed, so the boards are already cached when the colours fail.
  // They stay cached; level 2 is not added.
  EXPECT_EQ(Cached(), std::vector<std::string>{"_shared/boards"});
  const auto errors = Logs(engine::LogLevel::Error, "_shared/colours");
  ASSERT_EQ(errors.size(), 1u);
  // The message names both the missing archive and the one that asked for it.
  EXPECT_NE(errors[0].find("needed by _prefabs/level/level2.prefab"), std::string::npos) << errors[0];
}

TEST_F(PackedLevelTest, MainArchiveFaultsAreReportedWithTheirPlace) {
  struct Case {
    const char* what;
    std::vector<engine::ZipArchive::Entry> entries;  // empty: no main archive at all
    const char* inMessage;
  };
  // Each row breaks the main archive one step further in, and the text sought is the place to be
  // reported: for ["b", 3] it is dependencies[1], the entry that is not a string.
  const std::vector<Case> cases = {
      {"missing", {}, "streaming/StreamingAssets"},
      {"no manifest", {{"other.json", "{}"}}, "manifest.json"},
      {"not a list", {{"manifest.json", R"({"archives": {"a": {"dependencies": "b"}}})"}}, "archives.a.dependencies"},
      {"not a name", {{"manifest.json", R"({"archives": {"a": {"dependencies": ["b", 3]}}})"}}, "dependencies[1]"},
      {"no archives", {{"manifest.json", "[]"}}, "\"archives\""},
  };
  Start();
  for (const Case& c : cases) {
    // Drops the main archive and the manifest, so each row reads its own from disk.
    Loader().PackedAssetUnLoadAll(true);
    Remove("StreamingAssets");
    if (!c.entries.empty()) Write("StreamingAssets", c.entries);
    logs_.clear();
    // Level 1's own archive is intact, but without a readable manifest its dependencies are
    // unknown, so it fails as well.
    EXPECT_EQ(Loader().LoadABPackage("_prefabs/level/level1.prefab"), nullptr) << c.what;
    EXPECT_EQ(Loader().mainAB, nullptr) << c.what;
    const auto errors = Logs(engine::LogLevel::Error, c.inMessage);
    EXPECT_EQ(errors.size(), 1u) << c.what << ": " << (logs_.empty() ? "" : logs_.back().text);
  }
}

TEST_F(PackedLevelTest, LevelsLoadFromTheirArchivesAndTheOldArchiveIsUnloaded) {
  Start();
  ASSERT_TRUE(Levels().LoadLevel());
  EXPECT_EQ(CurrentLabel(), "a1");
  GameObject* first = Levels().currentLevel.get();
  // Returns the template the level was copied from. The Ref turns false once that object is
  // destroyed, which is how the unload below is seen.
  engine::Ref<GameObject> template1(Loader().LoadPackedAsset("_prefabs/level/level1.prefab", "Level1"));
  ASSERT_TRUE(template1);

  Levels().AddLevelIndex();
  ASSERT_TRUE(Levels().LoadLevel());
  EXPECT_EQ(CurrentLabel(), "a2");
  EXPECT_EQ(Loader().abCache.count("_prefabs/level/level1.prefab"), 0u) << "the previous level's archive goes";
  EXPECT_FALSE(template1) << "with the templates loaded from it";
  EXPECT_FALSE(first->isDestroyed()) << "the instance is a copy and stays";
  EXPECT_FALSE(first->activeSelf());

  // A restart: the archive of the level before (1) is not cached, the current one is reused.
  GameObject* template2 = Loader().LoadPackedAsset("_prefabs/level/level2.prefab", "Level2");
  // The last level is still 1 here, so the reload asks for an archive that has already gone to be
  // unloaded, and that must do no harm.
  Levels().RestartLevel();
  EXPECT_EQ(CurrentLabel(), "a2");
  // The same pointer means the archive of level 2 was neither unloaded nor read again.
  EXPECT_EQ(Loader().LoadPackedAsset("_prefabs/level/level2.prefab", "Level2"), template2);
  // One copy of level 1 and two of level 2.
  EXPECT_EQ(Instances().size(), 3u);
  EXPECT_EQ(hud->levelNum, 2);
  EXPECT_TRUE(Logs(engine::LogLevel::Error).empty());
}

TEST_F(PackedLevelTest, ReplayingTheSameTemplateKeepsItsArchive) {
  Start();
  // The last and the current template are both 3, so unloading the previous level's archive would
  // take away the one just used.
  SetCounters(3, 3, 3);
  ASSERT_TRUE(Levels().LoadLevel());
  ASSERT_TRUE(Levels().LoadLevel()) << "the template found is not unloaded under the new instance";
  EXPECT_EQ(CurrentLabel(), "a3");
  EXPECT_EQ(Loader().abCache.count("_prefabs/level/level3.prefab"), 1u);
}

TEST_F(PackedLevelTest, AMissingArchiveOrAssetKeepsTheCurrentLevel) {
  // The archive of level 3 exists but lacks Level3.json, while level 4 has no archive: the two
  // ways a packed level can be missing.
  Write(LevelManager::LevelArchiveName(3), {{"Wrong.json", LevelDocument(3)}});
  // With the count left at 3, index 4 would be brought back to 3 and the missing archive would not
  // be tried.
  Levels().maxLevelCount = 4;
  Start();
  ASSERT_TRUE(Levels().LoadLevel());
  GameObject* first = Levels().currentLevel.get();
  struct Case {
    int index;
    const char* inMessage;
  };
  for (const Case c : std::vector<Case>{{4, "streaming/_prefabs/level/level4.prefab"}, {3, "Level3.json"}}) {
    // Only the template index is set. The last level stays 1, so a load that unloaded the previous
    // archive before succeeding would drop level 1's, which the count below would show.
    Model().CurrentParentLevelNum().SetValue(c.index);
    f.levelEvents.calls.clear();
    logs_.clear();
    bool called = false;
    EXPECT_FALSE(Levels().LoadLevel([&] { called = true; }, [&] { called = true; })) << c.index;
    EXPECT_FALSE(called);
    EXPECT_EQ(Levels().currentLevel.get(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(CurrentLabel(), "a1");
    EXPECT_EQ(Loader().abCache.count("_prefabs/level/level1.prefab"), 1u);
    EXPECT_TRUE(f.levelEvents.calls.empty());
    EXPECT_FALSE(Logs(engine::LogLevel::Error, c.inMessage).empty()) << c.index;
  }
  EXPECT_EQ(Instances().size(), 1u);
}

TEST_F(PackedLevelTest, UnloadingForgetsTheArchiveAndOnRequestItsTemplates) {
  Start();
  engine::Ref<GameObject> kept(Loader().LoadPackedAsset("_prefabs/level/level1.prefab", "Level1"));
  ASSERT_TRUE(kept);
  // Forgets the archive but leaves the template alive, and from then on the loader no longer owns
  // it.
  Loader().PackedAssetUnLoad("_prefabs/level/level1.prefab", false);
  EXPECT_EQ(Loader().abCache.count("_prefabs/level/level1.prefab"), 0u);
  EXPECT_TRUE(kept) << "without isUnLoadRes the template stays";
  GameObject* reloaded = Loader().LoadPackedAsset("_prefabs/level/level1.prefab", "Level1");
  EXPECT_NE(reloaded, kept.get()) << "a new load of the archive loads the asset anew";

  engine::Ref<GameObject> dropped(reloaded);
  // This time the template goes with the archive.
  Loader().PackedAssetUnLoad("_prefabs/level/level1.prefab", true);
  EXPECT_FALSE(dropped);
  Loader().PackedAssetUnLoad("_prefabs/level/level1.prefab", true);  // not cached: nothing
  Loader().PackedAssetUnLoad("no/such/archive", false);

  engine::Ref<GameObject> level2(Loader().LoadPackedAsset("_prefabs/level/level2.prefab", "Level2"));
  // Also drops the main archive and the manifest, so the next load has to read them again.
  Loader().PackedAssetUnLoadAll(true);
  EXPECT_TRUE(Loader().abCache.empty());
  EXPECT_EQ(Loader().mainAB, nullptr);
  EXPECT_TRUE(Loader().mainManifest.empty());
  EXPECT_FALSE(level2);
  EXPECT_TRUE(kept) << "forgotten earlier, so not the loader's to destroy";
}

TEST_F(PackedLevelTest, TypedLoadsAnswerWithTheRootsComponentOrNothing) {
  Start();
  // The typed form loads the same root and returns the component asked for.
  auto* message = Loader().LoadPackedAsset<RecordingLevelMessage>("_prefabs/level/level2.prefab", "Level2");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->label, "a2");
  // The asset is found but its root has no such component, so the answer is null, just as for a
  // missing asset.
  EXPECT_EQ(Loader().LoadPackedAsset<RecordingHud>("_prefabs/level/level2.prefab", "Level2"), nullptr);
  EXPECT_EQ(Loader().LoadPackedAsset("_prefabs/level/level2.prefab", "Level9"), nullptr);
  EXPECT_EQ(Logs(engine::LogLevel::Error, "Level9.json").size(), 1u);
}

TEST_F(PackedLevelTest, AsyncLoadsCallBackOnceWithTheAssetOrWithNothing) {
  // A readable archive whose document names an unknown component type, so the load fails only when
  // the objects are built.
  Write("_prefabs/bad.prefab", {{"Bad.json", R"({"name": "Bad", "components": [{"type": "NoSuchType"}]})"}});
  Start();
  struct Case {
    const char* what;
    std::string archive, asset;
    std::string wantRoot;  // empty: called back with nothing
  };
  const std::vector<Case> cases = {
      {"found", "_prefabs/level/level2.prefab", "Level2", "Level2"},
      {"no archive", "_prefabs/level/level7.prefab", "Level7", ""},
      {"no entry", "_prefabs/level/level1.prefab", "Level5", ""},
      {"bad document", "_prefabs/bad.prefab", "Bad", ""},
  };
  for (const Case& c : cases) {
    int calls = 0;
    // Null is also what a failure delivers, so the count of calls, and not this pointer, shows
    // that the callback ran.
    GameObject* got = nullptr;
    Loader().LoadPackedAssetAsync(c.archive, c.asset, [&](GameObject* root) {
      ++calls;
      got = root;
    });
    // The callback does not run inside the request, so a caller can finish its own set-up first.
    EXPECT_EQ(calls, 0) << c.what << ": the answer comes on a later frame";
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; })) << c.what << ": never called back";
    // Gives a second callback the chance to arrive before the count is checked.
    f.Frames(3);
    EXPECT_EQ(calls, 1) << c.what;
    if (c.wantRoot.empty()) {
      EXPECT_EQ(got, nullptr) << c.what;
    } else {
      ASSERT_NE(got, nullptr) << c.what;
      EXPECT_EQ(got->name(), c.wantRoot);
      // Both ways of loading share one template, so a sync load after an async one makes no second
      // copy.
      EXPECT_EQ(Loader().LoadPackedAsset(c.archive, c.asset), got) << "the same template as a sync load";
    }
  }
}

TEST_F(PackedLevelTest, TypedAsyncLoadsAndArchivesUnloadedMeanwhile) {
  Start();
  RecordingLevelMessage* message = nullptr;
  bool messageCalled = false;
  // Two requests for the same asset are pending at once, each wanting a different component; both
  // must be answered.
  Loader().LoadPackedAssetAsync<RecordingLevelMessage>("_prefabs/level/level1.prefab", "Level1",
                                                       [&](RecordingLevelMessage* m) {
                                                         messageCalled = true;
                                                         message = m;
                                                       });
  bool barCalled = false;
  // Starts as a real HUD, so a null afterwards can only have come from the callback.
  RecordingHud* bar = hud;
  Loader().LoadPackedAssetAsync<RecordingHud>("_prefabs/level/level1.prefab", "Level1", [&](RecordingHud* b) {
    barCalled = true;
    bar = b;
  });
  ASSERT_TRUE(FramesUntil([&] { return messageCalled && barCalled; }));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->label, "a1");
  EXPECT_EQ(bar, nullptr) << "the root has no RecordingHud";

  bool called = false;
  // Starts as some live object for the same reason: the null must be delivered.
  GameObject* got = &f.levelManager->gameObject();
  Loader().LoadPackedAssetAsync("_prefabs/level/level2.prefab", "Level2", [&](GameObject* root) {
    called = true;
    got = root;
  });
  // The unload comes while the request is pending. The callback still runs, with null instead of a
  // template from an archive that is gone, and one warning is logged.
  Loader().PackedAssetUnLoad("_prefabs/level/level2.prefab", true);
  ASSERT_TRUE(FramesUntil([&] { return called; }));
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(Logs(engine::LogLevel::Warning, "unloaded while").size(), 1u);
}

}  // namespace
