/*
 * Boots the game scene into a running level and offers the moves a test needs to end it, answer
 * its videos and read the outcome. The factory overrides hand ownership of the analytics and ad
 * objects to their caller, while the scene keeps plain pointers to them for inspection. A test
 * changes the game state through Lose or Win, which also step the frames until the panel is due,
 * then taps buttons and steps further frames. Game objects are looked up on each call, so the
 * accessors follow a change of level.
 */
#pragma once
// The shipped game scene, headless, for the level-end panels and the wipe: a level in play,
// analytics that note how far the wipe covered the screen at each level event, and an ad
// module whose videos the test answers (or that grants at once).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/Platform.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/CoinManager.h"
#include "frame/FuncManager.h"
#include "app/GameComponents.h"
#include "frame/GameManager.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "puzzle/FuncBtnBase.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "screens/HomePanel.h"
#include "screens/LevelPanel.h"
#include "screens/NextLevelPanel.h"
#include "screens/RestartPanel.h"
#include "screens/TransitionPanel.h"
#include "services/SDKFactory.h"
#include "tests/support/screens/GameSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace level_end_test {

// Every level event with the wipe's cover at that moment.
class WatchingAnalytics : public RecordingAnalytics {
 public:
  // One entry per start event, in the order they arrive; an entry is -1 if there was no wipe panel
  // at that moment.
  std::vector<float> coverAtStart;
  std::vector<float> coverAtFail;
  void NotifyLevelStarted(long level, Action a) override {
    // The cover is read before the call is passed on, so the sample shows the screen as the event
    // found it.
    coverAtStart.push_back(Cover());
    RecordingAnalytics::NotifyLevelStarted(level, a);
  }
  void LevelFail(int level, const std::string& type, const std::string& name, const std::string& reason) override {
    coverAtFail.push_back(Cover());
    RecordingAnalytics::LevelFail(level, type, name, reason);
  }
  // Each comparison adds 0 or 1, so calls named A, B, A give 2 for A; a name that was not recorded
  // gives 0.
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what;
    return n;
  }
  // FindPanel may yield null, and -1 then keeps "no panel" apart from a panel whose cover is 0.
  static float Cover() {
    TransitionPanel* wipe = UIManager::FindPanel<TransitionPanel>();
    return wipe ? wipe->effectFactor() : -1.0f;
  }
};

// Videos are always ready; each request waits for Answer unless grantAtOnce.
class ScriptedAds : public ADInterface {
 public:
  // The most recently built module. The factory's caller owns the object, so this is how the scene
  // gets at it.
  inline static ScriptedAds* current = nullptr;
  ScriptedAds() { current = this; }
  ~ScriptedAds() override {
    // Clears the pointer only if it is still this object's: when a newer module was built before
    // the old one is destroyed, the newer one stays current.
    if (current == this) current = nullptr;
  }
  bool grantAtOnce = false;
  bool ready = true;
  std::vector<std::string> placements;
  RewardCallback pending;

  bool IsRewardedAdReady() override { return ready; }
  void ShowRewardVideo(RewardCallback callBack, const std::string& placement) override {
    // Noted for every request, whether it is granted at once or left waiting.
    placements.push_back(placement);
    if (grantAtOnce)
      callBack(true);
    else
      pending = std::move(callBack);
  }
  // Use only while a request is waiting. The ASSERT leaves just this function, so the calling test
  // runs on with a failure recorded.
  void Answer(bool rewarded) {
    ASSERT_TRUE(pending) << "no video is waiting for an answer";
    // Moved out and cleared before it runs, so a callback that asks for another video can store
    // its own request without having it wiped afterwards.
    RewardCallback run = std::move(pending);
    pending = nullptr;
    run(rewarded);
  }
};

// By default the player's counter (2) and the template number (1) differ, so a test can tell which
// of the two a value came from.
struct Boot {
  int totalLevel = 2;
  int templateIndex = 1;
  float coins = 0.0f;
};

class LevelEndScene {
 public:
  explicit LevelEndScene(const Boot& b = {}) {
    SDKFactory::Instance().dataAnalyticsOverride = [this](DataAnalyticsSDK) {
      auto owned = std::make_unique<WatchingAnalytics>();
      // The raw pointer is kept before ownership goes to the factory's caller. It is null until
      // the factory is asked for analytics, and valid only as long as that owner keeps the object.
      analytics = owned.get();
      return owned;
    };
    SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<ScriptedAds>(); };
    RegisterGameComponents(engine::ComponentRegistry::Global());
    // The store must hold the level numbers before the scene loads, as the boot chooses its level
    // from them.
    auto& prefs = engine::PlayerStore::Install(engine::Database::kInMemory).prefs();
    prefs.SetInt("TotalLevelNum", b.totalLevel);
    prefs.SetInt("ParentLevelNum", b.templateIndex);
    platform = &engine::EngineSystems::InstallHeadless(540, 960);
    test_support::DefineShippedMaterials();
    engine::SceneManager::LoadScene("GameScene");
    Frames(3);
    // Read only after the load and three frames, by which time the scene must have had its ad
    // module built.
    ads = ScriptedAds::current;
    // Past the league unlock the home screen comes first.
    if (GameManager::gameState != GameState::Playing) UIManager::GetPanel<HomePanel>().LoadLevel();
    // Set once the level has been started, so it replaces whatever balance the boot left; the two
    // frames after it let the displays follow.
    CoinManager::Instance()->SetCoin(b.coins);
    Frames(2);
  }
  ~LevelEndScene() {
    engine::Time::SetTimeScale(1.0f);
    GameManager::gameState = GameState::Ready;
  }
  // The analytics override captures `this`, so a copy would leave the factory writing to the first
  // object.
  LevelEndScene(const LevelEndScene&) = delete;
  LevelEndScene& operator=(const LevelEndScene&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::EngineSystems::Frame();
  }
  // Frames covering `s` seconds of real time.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

  GameManager& Game() { return *GameManager::Instance(); }
  LevelManager& Levels() { return FuncManager::GetManager<LevelManager>(); }
  // Null without a current level, or when its message object is of another type; Bottles passes
  // that null on, so callers must check or be sure a level is in play.
  LevelMessage* Level() { return dynamic_cast<LevelMessage*>(Levels().CurrentLevelMessage()); }
  ReceiveLinkObjMgr* Bottles() { return Level() ? Level()->ReceiveLinkObjMgr() : nullptr; }
  NextLevelPanel& Next() { return UIManager::GetPanel<NextLevelPanel>(); }
  RestartPanel& Rescue() { return UIManager::GetPanel<RestartPanel>(); }
  TransitionPanel& Wipe() { return UIManager::GetPanel<TransitionPanel>(); }
  CoinManager& Bank() { return *CoinManager::Instance(); }
  int Total() { return GlobalModelMgr::Instance()->GlobalModel().TotalLevelNum().Value(); }

  // The booster bar's allowance for this level (-1 unlimited), and the uses left.
  FuncBtnBase& Booster(ButtonType type) {
    // The lookup can come back null for a kind the bar lacks; throwing here lets SetAllowance and
    // UsesLeft use the result unchecked.
    FuncBtnBase* button = UIManager::GetPanel<FuncBtnPanel>().GetFuncBtn(type);
    if (!button) throw std::runtime_error("the booster bar has no button of that kind");
    return *button;
  }
  void SetAllowance(ButtonType type, int uses) { Booster(type).UpdateUsedCount(uses); }
  int UsesLeft(ButtonType type) { return Booster(type).currentUsedCount; }
  // Needs a level in play, as Bottles is used without a null check. The loop ends because each
  // unlock leaves one locked place fewer.
  void OpenEveryBottlePlace() {
    while (Bottles()->HasLockReceiveObj()) Bottles()->UnlockReceiveObj();
  }

  // A loss and the 1.5 s until the rescue panel is up.
  void Lose() {
    // Seconds(1.6f) steps 96 + 1 = 97 frames, a little over the 90 that 1.5 s takes, so the panel
    // is up on return.
    Game().ChangeGameState(GameState::Fail);
    Seconds(1.6f);
  }
  void Win() {
    Game().ChangeGameState(GameState::Completed);
    Seconds(1.6f);
  }

  static engine::Button& ButtonBelow(engine::Component& panel, const char* path) {
    engine::Transform* at = &panel.transform();
    std::string rest = path;
    // "Page/Name" looks below the page first.
    if (auto slash = rest.find('/'); slash != std::string::npos) {
      // The split is at the first slash only: "A/B/C" looks for A, then below it for a button
      // named "B/C". The page narrows the search when several pages hold buttons of the same name.
      at = SearchUtils::LFirstOrDefault<engine::Transform>(at, rest.substr(0, slash), true);
      rest = rest.substr(slash + 1);
    }
    // A page that was not found leaves `at` null, and ends in the same exception as a missing
    // button.
    engine::Button* b = at ? SearchUtils::LFirstOrDefault<engine::Button>(at, rest, true) : nullptr;
    if (!b) throw std::runtime_error(std::string("no button ") + path + " below " + panel.gameObject().name());
    return *b;
  }
  // The screen point (pixels, bottom-left) in the middle of a UI object.
  static glm::vec2 ScreenOf(engine::Component& ui) {
    glm::vec3 corners[4];
    ui.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // The mean of two diagonal corners is the centre, wherever the object's pivot lies.
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
  }
  // Takes a point, not an object, so a test can also tap empty screen or a place where a panel
  // used to be.
  void Tap(glm::vec2 p) {
    engine::Input::QueuePointer({engine::PointerPhase::Down, p});
    Frames(1);
    engine::Input::QueuePointer({engine::PointerPhase::Up, p});
    Frames(1);
  }

  // Writes the screen as `name`.png into $RINGSORT_SCREENSHOTS (else a temporary folder).
  std::filesystem::path Shot(const std::string& name) {
    // Lets changes made just before the call reach the screen before it is captured.
    Frames(2);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ringsort-screens";
    if (const char* env = std::getenv("RINGSORT_SCREENSHOTS"); env && *env) dir = env;
    // Does nothing if the folder is already there, so repeated shots can share it.
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (name + ".png");
    EXPECT_TRUE(platform->Screenshot(file.string())) << file;
    return file;
  }

  // First member, hence destroyed last, after the log tap.
  engine::Runtime runtime;
  test_support::LogTap log;
  engine::Platform* platform = nullptr;
  WatchingAnalytics* analytics = nullptr;
  ScriptedAds* ads = nullptr;
};

}  // namespace level_end_test
