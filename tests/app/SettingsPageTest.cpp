// The settings page in the shipped scene, tapped through the input path: the three switches,
// the fades that hold input back, the tap-sequence lock and the developer buttons it reveals
// (only in a developer run), the D key's wipe and the developer screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "puzzle/LevelMessage.h"
#include "screens/DebugManager.h"
#include "screens/LevelPanel.h"
#include "screens/ScreenShot.h"
#include "screens/SettingBtn.h"
#include "services/AudioManager.h"
#include "services/CoinManager.h"
#include "tests/app/HomeScene.h"

namespace {

using home_scene_test::Boot;
using home_scene_test::HomeScene;

// One row of the switch table. The accessors take the page or the audio manager as an argument
// instead of holding pointers, because the table lives for the whole program while every row is
// run against a scene of its own.
struct Switch {
  const char* name;
  const char* key;  // its preference
  // The image that is tapped and whose sprite shows on or off; `handle` is the knob that slides
  // over it.
  std::function<engine::Image*(SettingPanel&)> toggle;
  std::function<engine::Image*(SettingPanel&)> handle;
  // Reads the live value from the manager, so a test can compare it with what was written to the
  // preference `key`.
  std::function<int(AudioManager&)> value;
};

// The preference key is not always the label: the vibration switch is stored under "vibrator". A
// wrong key would make the stored-value check read its fallback.
const Switch kSwitches[] = {
    {"sound", "sound", [](SettingPanel& p) { return p.soundToggle.get(); },
     [](SettingPanel& p) { return p.soundHandle.get(); }, [](AudioManager& a) { return a.soundSwitch(); }},
    {"vibration", "vibrator", [](SettingPanel& p) { return p.vibToggle.get(); },
     [](SettingPanel& p) { return p.vibHandle.get(); }, [](AudioManager& a) { return a.vibratorSwitch(); }},
    {"music", "music", [](SettingPanel& p) { return p.musicToggle.get(); },
     [](SettingPanel& p) { return p.musicHandle.get(); }, [](AudioManager& a) { return a.musicSwitch(); }},
};

// Adds the settings page's moves to the booted scene: opening it, tapping a switch by its number
// and walking through the lock. The page is looked up again on each call.
class SettingsScene : public HomeScene {
 public:
  using HomeScene::HomeScene;
  AudioManager& Audio() { return FuncManager::GetManager<AudioManager>(); }
  // Through the home screen's gear (the HUD's pause button in a level), and the fade to its end.
  void Open() {
    // With the gear hidden, the way in is the pause button below the level panel, so the same call
    // works from the home screen and from a level.
    engine::GameObject* gear = UIManager::Instance()->settingBtn.get();
    if (gear->activeInHierarchy())
      gear->GetComponent<engine::Button>()->Press();
    else
      ButtonBelow(UIManager::GetPanel<LevelPanel>(), "PauseBtn").Press();
    // Runs a little past the fade, because the page ignores taps until it has fully faded in. A
    // test that needs a tap during the fade has to press the button itself.
    Seconds(SettingPanel::kFadeTime + 0.05f);
  }
  // Any number other than kSound and kVibration ends up at the music toggle, so a wrong value is
  // not reported.
  engine::Image* Toggle(int which) {
    SettingPanel& p = Settings();
    return which == SettingPanel::kSound ? p.soundToggle.get()
           : which == SettingPanel::kVibration ? p.vibToggle.get()
                                               : p.musicToggle.get();
  }
  void TapSwitch(int which) { Tap(*Toggle(which)); }
  // The lock's run of `n` right taps, from where it stands.
  void RightTaps(int n) {
    // The index is read again before each tap, since a right tap moves it on: from 0 the loop taps
    // LockSwitchAt(0), then LockSwitchAt(1). If a tap is not counted, the next pass taps the same
    // switch again.
    for (int i = 0; i < n; ++i) TapSwitch(SettingPanel::LockSwitchAt(Settings().debugIndex));
  }
  // Asks for the group's own flag, so the answer does not depend on whether the page around it is
  // showing.
  bool GroupOpen() { return Settings().btnGroup->activeSelf(); }
  // The handle rests at +kHandleX for on and at -kHandleX for off; anything between means that its
  // tween is still running.
  static float HandleX(engine::Image* handle) {
    return handle->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
};

// Each row boots a new scene, so the flips of one switch cannot leak into the next.
TEST(SettingsPage, EachSwitchFlipsItsStoredValueAndSlidesItsHandle) {
  for (const Switch& sw : kSwitches) {
    SCOPED_TRACE(sw.name);
    SettingsScene s;
    s.Open();
    SettingPanel& page = s.Settings();
    ASSERT_TRUE(page.ShowIng);
    // The taps below count on this start: the stored value goes 1, 0, 1, 0 over three taps.
    ASSERT_EQ(sw.value(s.Audio()), 1);
    EXPECT_EQ(sw.toggle(page)->sprite, page.openToggleBack);
    EXPECT_FLOAT_EQ(SettingsScene::HandleX(sw.handle(page)), SettingPanel::kHandleX);

    s.Tap(*sw.toggle(page));
    EXPECT_EQ(sw.value(s.Audio()), 0);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::PlayerStore::Current().prefs().GetInt(sw.key, -1), 0);
    // The sprite is checked before the wait and the handle after it: the picture changes with the
    // tap, while the handle needs kHandleTime to slide over.
    EXPECT_EQ(sw.toggle(page)->sprite, page.closeToggleBack);
    s.Seconds(SettingPanel::kHandleTime);
    EXPECT_FLOAT_EQ(SettingsScene::HandleX(sw.handle(page)), -SettingPanel::kHandleX);

    // Two quick taps: the second tween starts from where the first left the handle.
    s.Tap(*sw.toggle(page));
    // Strictly between the two ends proves that the tween is under way. At either end the next tap
    // would not interrupt anything.
    const float midway = SettingsScene::HandleX(sw.handle(page));
    EXPECT_GT(midway, -SettingPanel::kHandleX);
    EXPECT_LT(midway, SettingPanel::kHandleX);
    s.Tap(*sw.toggle(page));
    EXPECT_EQ(sw.value(s.Audio()), 0);
    // One tween's length after the last tap the handle has to stand at the off end. If the
    // interrupted tween were still running, it would pull the handle towards the on end.
    s.Seconds(SettingPanel::kHandleTime);
    EXPECT_FLOAT_EQ(SettingsScene::HandleX(sw.handle(page)), -SettingPanel::kHandleX);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
  }
}

// Flipping with 1 - value would turn a stored 2 into -1 and then back into 2, and the switch would
// never reach 0 or 1. The first tap must give 0 and the second 1.
TEST(SettingsPage, AStoredSwitchOutsideZeroAndOneReadsAsOn) {
  for (int stored : {2, -1, 7}) {
    SCOPED_TRACE(stored);
    SettingsScene s({.prefs = {{"sound", stored}}});
    s.Open();
    SettingPanel& page = s.Settings();
    EXPECT_EQ(page.soundToggle->sprite, page.openToggleBack);
    s.TapSwitch(SettingPanel::kSound);
    EXPECT_EQ(s.Audio().soundSwitch(), 0);
    s.TapSwitch(SettingPanel::kSound);
    EXPECT_EQ(s.Audio().soundSwitch(), 1) << "never 2 and -1 in turn";
  }
}

// Follows a single page through repeated set-up, opening, closing and a change of game state; each
// part starts from the state the one before it left.
TEST(SettingsPage, SetUpRunsOnceAndTheFadesHoldInputBack) {
  SettingsScene s;
  SettingPanel& page = s.Settings();
  ASSERT_TRUE(page.isInit);
  // The page is already set up here, so this is a second call. If it added its listeners again,
  // one tap would flip a switch twice and leave it as it was.
  page.Init();
  for (engine::Button* b : {page.soundHandleBtn.get(), page.vibHandleBtn.get(), page.musicHandleBtn.get(),
                            page.closeBtn.get()})
    EXPECT_EQ(b->onClick.listenerCount(), 1u) << b->gameObject().name();

  // A scene's own settings button sets the page up again on its first frame: still once.
  engine::GameObject* extra = s.runtime.activeScene()->CreateObject("SettingBtn", &UIManager::Instance()->transform());
  extra->AddComponent<engine::RectTransform>();
  extra->AddComponent<engine::Image>();
  auto* extraButton = extra->AddComponent<engine::Button>();
  extra->AddComponent<SettingBtn>();
  // One frame is enough for the new SettingBtn to run its set-up; the listener counts are then
  // checked again.
  s.Frames(1);
  for (engine::Button* b : {page.soundHandleBtn.get(), page.vibHandleBtn.get(), page.musicHandleBtn.get(),
                            page.closeBtn.get()})
    EXPECT_EQ(b->onClick.listenerCount(), 1u) << b->gameObject().name();

  // A tap while the page fades in changes nothing.
  extraButton->Press();
  s.Frames(1);
  // Stops the test if the fade is already over, since the tap below would then rightly flip the
  // switch.
  ASSERT_LT(page.m_CanvasGroup->alpha, 1.0f);
  s.TapSwitch(SettingPanel::kMusic);
  EXPECT_EQ(s.Audio().musicSwitch(), 1);
  // With the frames already run this covers the whole fade. The same tap as before now counts,
  // which shows that the fade alone held it back.
  s.Seconds(SettingPanel::kFadeTime);
  EXPECT_FLOAT_EQ(page.m_CanvasGroup->alpha, 1.0f);
  s.TapSwitch(SettingPanel::kMusic);
  EXPECT_EQ(s.Audio().musicSwitch(), 0);

  // The close button: the page counts as closed at once and is gone after the fade.
  s.Tap(*page.closeBtn);
  // ShowIng drops with the tap, but the object stays active because an inactive page could not be
  // drawn fading out.
  EXPECT_FALSE(page.ShowIng);
  EXPECT_TRUE(page.gameObject().activeSelf());
  s.Seconds(SettingPanel::kFadeTime + 0.05f);
  EXPECT_FALSE(page.gameObject().activeSelf());

  // A change of the game state closes an open page at once, without the fade.
  s.Open();
  // No frame runs between this press and the checks, so the page has to close within the call that
  // changes the state.
  HomeScene::ButtonBelow(s.Path(), "PlayBtn").Press();
  EXPECT_FALSE(page.ShowIng);
  EXPECT_FALSE(page.gameObject().activeSelf());
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

// Each block boots its own scene, so the lock starts at 0 every time.
TEST(SettingsPage, TheLockOpensTheDeveloperButtonsAfterTwelveRightTapsOnlyInADeveloperRun) {
  {
    SCOPED_TRACE("eleven right taps and a wrong one");
    SettingsScene s({.dev = true});
    s.Open();
    EXPECT_EQ(s.Settings().debugIndex, 0) << "the set-up's refreshes leave the run at 0";
    s.RightTaps(11);
    EXPECT_EQ(s.Settings().debugIndex, 11);
    EXPECT_FALSE(s.GroupOpen());
    // After eleven right taps the lock waits for LockSwitchAt(11). This tap is a wrong one only as
    // long as LockSwitchAt(13) names another switch. A wrong tap throws away the whole run, not
    // just its last step.
    s.TapSwitch(SettingPanel::LockSwitchAt(12 + 1));
    EXPECT_EQ(s.Settings().debugIndex, 0);
    EXPECT_FALSE(s.GroupOpen());
  }
  {
    SCOPED_TRACE("twelve right taps");
    SettingsScene s({.dev = true});
    s.Open();
    s.RightTaps(12);
    EXPECT_TRUE(s.GroupOpen());
    // Four flips of each switch: all of them as they were.
    EXPECT_EQ(s.Audio().soundSwitch(), 1);
    EXPECT_EQ(s.Audio().vibratorSwitch(), 1);
    EXPECT_EQ(s.Audio().musicSwitch(), 1);
    // Once open it stays open, also after the page closed and a wrong tap.
    s.Tap(*s.Settings().closeBtn);
    // Opens the page again without waiting for the fade out, so the group must also survive a
    // close that was cut short.
    s.Open();
    s.TapSwitch(SettingPanel::kMusic);
    EXPECT_TRUE(s.GroupOpen());
  }
  {
    SCOPED_TRACE("a tap during the fade");
    SettingsScene s({.dev = true});
    s.Open();
    s.RightTaps(11);
    s.Tap(*s.Settings().closeBtn);
    // Lets part of the fade out pass. The button is then pressed directly, because Open() would
    // wait until the page takes input again.
    s.Seconds(0.2f);
    UIManager::Instance()->settingBtn->GetComponent<engine::Button>()->Press();
    // This is the right twelfth tap and would open the group if it were taken. The index keeps its
    // 11 through closing, reopening and the ignored tap.
    s.TapSwitch(SettingPanel::LockSwitchAt(11));
    EXPECT_EQ(s.Settings().debugIndex, 11) << "the page took no input";
    EXPECT_FALSE(s.GroupOpen());
    s.Seconds(0.2f);
    // The index still stands at 11, so this repeats the ignored tap, now on a page that takes
    // input.
    s.RightTaps(1);
    EXPECT_TRUE(s.GroupOpen());
  }
  {
    SCOPED_TRACE("a player's run");
    SettingsScene s;
    s.Open();
    // Twice the length that opens the group in a developer run, so a second round of twelve does
    // not open it either.
    s.RightTaps(24);
    EXPECT_FALSE(s.GroupOpen());
    EXPECT_EQ(s.Settings().debugIndex, 0);
  }
}

// Brings the scene to an open settings page with the developer buttons showing, inside a level.
// Constructors cannot use ASSERT macros, so whether the lock opened is left to the tests to check.
class DeveloperButtons : public SettingsScene {
 public:
  explicit DeveloperButtons(int total, int templateIndex)
      : SettingsScene({.totalLevel = total, .templateIndex = templateIndex, .dev = true}) {
    // The level is loaded before the page opens, because a change of game state closes an open
    // page. A scene that already started in its level is left alone.
    if (GameManager::gameState != GameState::Playing) Home().LoadLevel();
    Open();
    RightTaps(12);
  }
  // Searches below the button group only, so a button of the same name elsewhere is not picked up.
  engine::Button& Named(const char* name) { return ButtonBelow(*Settings().btnGroup->GetComponent<engine::RectTransform>(), name); }
};

TEST(SettingsPage, DeveloperLevelMovesAtLevelOneAndOnTheLastTemplate) {
  {
    SCOPED_TRACE("previous level at level 1");
    DeveloperButtons s(1, 1);
    ASSERT_TRUE(s.GroupOpen());
    // Kept only to compare addresses: loading a level puts another object in its place, so it must
    // not be used after the tap.
    engine::GameObject* before = s.Levels().currentLevel.get();
    ASSERT_NE(before, nullptr);
    // Going back from level 1 must stop at 1 instead of reaching 0, yet still load the level anew.
    s.Tap(s.Named("LastLevelBtn"));
    EXPECT_EQ(s.Model().TotalLevelNum().Value(), 1);
    EXPECT_EQ(s.Model().CurrentParentLevelNum().Value(), 1);
    EXPECT_NE(s.Levels().currentLevel.get(), before) << "level 1 is loaded again";
    EXPECT_EQ(GameManager::gameState, GameState::Playing) << "no state change";
  }
  {
    SCOPED_TRACE("next level on the last template");
    const int last = 41;  // the shipped templates
    // The player's level and the template are separate numbers. Level 50 on template 41 goes on to
    // level 51, while the template is drawn from 1 to 41.
    DeveloperButtons s(50, last);
    ASSERT_EQ(s.Levels().maxLevelCount, last);
    engine::GameObject* before = s.Levels().currentLevel.get();
    s.Tap(s.Named("NextLevelBtn"));
    EXPECT_EQ(s.Model().TotalLevelNum().Value(), 51);
    const int next = s.Model().CurrentParentLevelNum().Value();
    EXPECT_GE(next, 1);
    EXPECT_LE(next, s.Levels().maxLevelCount) << "a random template, as after a win";
    // The template just left is remembered here, whichever one was drawn next.
    EXPECT_EQ(s.Model().LastLevelNum().Value(), last);
    EXPECT_NE(s.Levels().currentLevel.get(), before);
    EXPECT_EQ(GameManager::gameState, GameState::Playing);
  }
  {
    SCOPED_TRACE("coins");
    DeveloperButtons s(5, 5);
    // Read first, so the check is on the 1000 coins added and not on the starting balance.
    const float coins = CoinManager::Instance()->Coin();
    s.Tap(s.Named("AddMoneyBtn"));
    EXPECT_FLOAT_EQ(CoinManager::Instance()->Coin(), coins + 1000.0f);
    EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
  }
}

// Uses the plain home scene: the key has to work with no settings page open.
TEST(SettingsPage, TheDKeyWipesPreferencesAndSaveFileOnlyInADeveloperRun) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "developer run" : "player's run");
    HomeScene s({.dev = dev});
    auto& store = engine::PlayerStore::Current();
    // An entry of the test's own in the save file. The preferences need none, since the player's
    // run proves that "TotalLevelNum" is present without the wipe.
    store.saveFile().SaveInt("probe", 3);
    engine::Input::QueueKeyDown(engine::KeyCode::D);
    s.Frames(1);
    EXPECT_EQ(store.prefs().HasKey("TotalLevelNum"), !dev);
    EXPECT_EQ(store.saveFile().KeyExists("probe"), !dev);
  }
}

TEST(SettingsPage, DeveloperScreenshotsGoToTheirOwnFolderInThePlayersData) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ringsort-devshots";
  // Files left by an interrupted run would be counted below, where exactly 0 or 1 is expected.
  std::filesystem::remove_all(dir);
  // The player's run has to come first: it expects an empty folder, and the developer run leaves a
  // file in it.
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "developer run" : "player's run");
    HomeScene s({.dev = dev, .dataDir = dir});
    const std::filesystem::path folder = dir / "Screenshot" / "540x960";
    EXPECT_EQ(ScreenShot::Folder(), folder);
    // Press and release are handled in two frames, and the whole click must give one picture.
    engine::Input::QueueMouseButton(2, true);
    s.Frames(1);
    engine::Input::QueueMouseButton(2, false);
    s.Frames(1);
    int files = 0;
    // directory_iterator throws on a missing folder, and a run that takes no screenshot need not
    // have made one.
    if (std::filesystem::exists(folder))
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match at the very start only, which makes it a test for the
        // prefix.
        EXPECT_EQ(name.rfind("540x960_", 0), 0u) << name;
        EXPECT_EQ(entry.path().extension(), ".png");
        ++files;
      }
    EXPECT_EQ(files, dev ? 1 : 0);
  }
  std::filesystem::remove_all(dir);
}

TEST(SettingsPage, ThePageLooksRight) {
  // Music starts off while sound stays on, so a single picture shows both track colours.
  SettingsScene s({.dev = true, .prefs = {{"music", 0}}});
  s.Open();
  engine::RgbaImage shot = s.Shot("settings-page");
  SettingPanel& page = s.Settings();
  const glm::vec4 green{0x4C / 255.0f, 0xD9 / 255.0f, 0x64 / 255.0f, 1};
  const glm::vec4 grey{0xC9 / 255.0f, 0xBD / 255.0f, 0xB4 / 255.0f, 1};
  // Beside the handle the track shows its colour: green for on, grey for off.
  auto track = [&](engine::Image* toggle, float dx) {
    // Screen y counts up from the bottom and picture rows count down from the top: y = 0 is row
    // 959 and y = 700 is row 259.
    glm::vec2 p = HomeScene::ScreenOf(*toggle);
    return shot.At(static_cast<int>(p.x + dx), 960 - 1 - static_cast<int>(p.y));
  };
  // An on handle sits at the right, so its track is visible to the left of the middle; an off
  // handle leaves it free on the right, hence the offsets of -30 and 6.
  EXPECT_TRUE(HomeScene::Near(track(page.soundToggle.get(), -30), green));
  EXPECT_TRUE(HomeScene::Near(track(page.musicToggle.get(), 6), grey));
  EXPECT_FALSE(s.GroupOpen());
  s.RightTaps(12);
  // Gives the handles time to come to rest, so the second picture does not catch them halfway.
  s.Seconds(0.6f);
  s.Shot("settings-page-developer");
  EXPECT_TRUE(s.GroupOpen());
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

}  // namespace
