// The mini-game front end's scene document, booted headless: the menu that enters the level at
// once, its buttons, its start flow under the wipe, its popups, and the spare level-end screens
// with their paid continue and their reward cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "meta/CollectPanel.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Ring.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"
#include "screens/LevelPanel.h"
#include "screens/MainPanel.h"
#include "screens/TransitionPanel.h"
#include "screens/UILevelFail.h"
#include "screens/UILevelSuccess.h"
#include "services/AudioManager.h"
#include "services/CoinManager.h"
#include "tests/app/HomeScene.h"

namespace {

using home_scene_test::HomeScene;

// Boots the mini-game scene on a headless engine and drives it by pressing buttons and stepping
// frames. The fixture fills an in-memory store, installs the engine, loads the scene, and then
// finds panels through UIManager and managers through FuncManager. Those lookups, the SDK
// overrides and GameManager::gameState are shared by the whole process, so one fixture has to be
// gone before the next is built, and table tests build a fresh one per row. The tests write the
// starting state directly, press a button, advance by a counted time, and read back panels, coins,
// clicks and reported events.
class MiniGame {
 public:
  // The order matters: SDK overrides, component types and stored counters have to be in place
  // before the scene loads, because the scene enters a level during its first frames.
  // templateIndex chooses that level: 2 gives "Level2(Clone)".
  explicit MiniGame(int inviteCount = 1, int templateIndex = 2) {
    SDKFactory::Instance().dataAnalyticsOverride = [this](DataAnalyticsSDK) {
      auto owned = std::make_unique<RecordingAnalytics>();
      // The raw pointer is taken before ownership moves out with the return, so the fixture can
      // read the events but must not delete the object.
      analytics = owned.get();
      return owned;
    };
    SDKFactory::Instance().adOverride = [](ADSDK) { return std::make_unique<DevelopADMoudle>(); };
    RegisterGameComponents(engine::ComponentRegistry::Global());
    auto& prefs = engine::PlayerStore::Install(engine::Database::kInMemory).prefs();
    // The total differs from the template number on purpose: a level name or title showing 2 or 3
    // can then only have come from ParentLevelNum, not from this 7.
    prefs.SetInt("TotalLevelNum", 7);
    prefs.SetInt("ParentLevelNum", templateIndex);
    prefs.SetInt("InviteCount", inviteCount);
    platform = &engine::EngineSystems::InstallHeadless(540, 960);
    test_support::DefineShippedMaterials();
    engine::SceneManager::LoadSceneFile("scenes/MiniGameScene.json");
    Frames(3);
  }
  // The state is static and outlives the fixture, so it is put back to Ready for whichever test
  // runs next.
  ~MiniGame() { GameManager::gameState = GameState::Ready; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::EngineSystems::Frame();
  }
  // Counts 60 frames to a second, cuts the fraction and adds one frame, so a wait ends just past
  // the asked time: 0.6 s runs 37 frames, 0.1 s runs 7.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
  MainPanel& Menu() { return UIManager::GetPanel<MainPanel>(); }
  // The level manager keeps ownership. The pointer changes when a level is loaded again, which is
  // how the start flow test notices the swap.
  engine::GameObject* Level() { return FuncManager::GetManager<LevelManager>().currentLevel.get(); }
  // Gives null when the current level's message is of another type, so callers have to check
  // before use.
  LevelMessage* Message() {
    return dynamic_cast<LevelMessage*>(FuncManager::GetManager<LevelManager>().CurrentLevelMessage());
  }
  // Counts over the whole life of the audio manager, so a test compares the number before and
  // after a press instead of expecting a fixed value.
  int Clicks() {
    int n = 0;
    for (const auto& p : FuncManager::GetManager<AudioManager>().played()) n += p.type == AudioClipType::OnClickBtn;
    return n;
  }

  // Members are built before the constructor body runs, so the log tap is already listening while
  // the scene loads. They are destroyed in reverse order, which takes the runtime down last.
  engine::Runtime runtime;
  test_support::LogTap log;
  engine::Platform* platform = nullptr;
  RecordingAnalytics* analytics = nullptr;
};

TEST(MiniGameScene, TheMenuSetsItselfUpAndEntersTheLevelAtOnce) {
  MiniGame s;
  // After the three boot frames the menu is set up but not showing, because play has already begun
  // behind the level panel.
  MainPanel& menu = s.Menu();
  EXPECT_TRUE(menu.isInit);
  EXPECT_FALSE(menu.ShowIng);
  EXPECT_TRUE(UIManager::GetPanel<LevelPanel>().ShowIng);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  ASSERT_NE(s.Level(), nullptr);
  EXPECT_EQ(s.Level()->name(), "Level2(Clone)");
  EXPECT_TRUE(UIManager::GetPanel<SettingPanel>().isInit);
  menu.Show();
  s.Frames(3);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "ringsort-screens";
  // A non-empty RINGSORT_SCREENSHOTS replaces the temporary folder; an empty value counts as
  // unset.
  if (const char* env = std::getenv("RINGSORT_SCREENSHOTS"); env && *env) dir = env;
  EXPECT_TRUE(s.platform->Screenshot((dir / "minigame-menu.png").string()));
  // The streamed message is evaluated only when the expectation fails, that is when the list has
  // an entry, so front() is not called on an empty list.
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

TEST(MiniGameScene, EachMenuButtonDoesWhatItsRowSays) {
  struct Row {
    const char* button;
    bool shown;         // after the menu's check
    bool interactable;  // after the set-up
    std::function<bool(MiniGame&)> effect;  // what a tap opened, if anything
  };
  // Builds a check for one popup below the menu. A popup that can't be found counts as not opened,
  // so a wrong name fails the row.
  auto active = [](const char* popup) {
    return [popup](MiniGame& s) {
      engine::Transform* t = SearchUtils::LFirstOrDefault<engine::Transform>(&s.Menu().transform(), popup, true);
      return t && t->gameObject().activeSelf();
    };
  };
  // For rows with no visible result to look for; visibility, interactability and the click count
  // are still checked.
  auto nothing = [](MiniGame&) { return true; };
  const Row rows[] = {
      {"SettingBtn", true, true, [](MiniGame&) { return UIManager::GetPanel<SettingPanel>().ShowIng; }},
      {"StartGameBtn", true, true, [](MiniGame&) { return UIManager::GetPanel<TransitionPanel>().BlocksInput(); }},
      {"DailyChallengeBtn", false, false, nothing},
      {"CollectGameBtn", false, true, active("CollectGamePanel")},
      {"InviteFriendsBtn", false, true, active("InviteFriendsPanel")},
      {"FriendRankingBtn", false, true, nothing},
      {"MyCollectBtn", true, true, [](MiniGame&) { return UIManager::GetPanel<CollectPanel>().ShowIng; }},
      {"SidebarBtn", false, true, active("SidebarPanel")},
      {"VideoShareBtn", false, true, nothing},
      {"AddDesktopBtn", false, true, nothing},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button);
    // A new scene per row keeps a popup or wipe opened by one button from affecting the next.
    MiniGame s;
    s.Menu().Show();
    engine::Button& b = HomeScene::ButtonBelow(s.Menu(), r.button);
    EXPECT_EQ(b.gameObject().activeSelf(), r.shown);
    EXPECT_EQ(b.interactable(), r.interactable);
    // A hidden button is shown here to prove what it is wired to.
    b.gameObject().SetActive(true);
    const int clicks = s.Clicks();
    b.Press();
    // A press on a button that is not interactable must stay silent: DailyChallengeBtn expects +0,
    // the other rows +1.
    EXPECT_EQ(s.Clicks(), clicks + (r.interactable ? 1 : 0)) << "the click feedback";
    EXPECT_TRUE(r.effect(s));
  }
}

TEST(MiniGameScene, TheStartFlowLoadsTheLevelUnderTheWipeAndPlaysAsItClears) {
  MiniGame s;
  s.Menu().Show();
  // Booting has already set Playing, so the state is reset by hand; otherwise the later checks
  // could not tell when the flow itself starts play.
  GameManager::gameState = GameState::Ready;
  // Kept for comparison only and not read through, since the level it points to is replaced during
  // the flow.
  engine::GameObject* before = s.Level();
  TransitionPanel& wipe = UIManager::GetPanel<TransitionPanel>();
  HomeScene::ButtonBelow(s.Menu(), "StartGameBtn").Press();
  EXPECT_TRUE(wipe.BlocksInput());
  // The swap is boxed in between two waits: 37 frames after the tap the old level still stands,
  // and 7 frames later, at 44, the new one does.
  s.Seconds(0.6f);
  EXPECT_EQ(s.Level(), before) << "not before the screen is covered";
  s.Seconds(0.1f);
  EXPECT_NE(s.Level(), before);
  EXPECT_FALSE(s.Menu().ShowIng);
  EXPECT_TRUE(UIManager::GetPanel<LevelPanel>().ShowIng);
  s.Seconds(0.35f);  // 1.1 s after the tap
  EXPECT_EQ(GameManager::gameState, GameState::Ready);
  EXPECT_TRUE(wipe.BlocksInput());
  // Ten more frames make 76 after the tap. Play starts and input is released within this same
  // window, so the player cannot touch a board that is not yet in play.
  s.Seconds(0.15f);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FALSE(wipe.BlocksInput());
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

TEST(MiniGameScene, PopupsFadeAndTheInvitePopupShowsAPaidOutReward) {
  for (int invites : {1, 0}) {
    SCOPED_TRACE(invites);
    MiniGame s(invites);
    s.Menu().Show();
    auto* invite = s.Menu().inviteFriendsPanel.get();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->inviteCount, invites);
    // The bar runs against the stored count: 1 leaves it empty, 0 fills it and switches the text
    // to the paid-out message.
    EXPECT_EQ(invite->m_Slider->value(), invites == 0 ? 1.0f : 0.0f);
    if (invites == 0) {
      EXPECT_EQ(invite->describeText->text, "奖励已发放");
    }
    invite->Show();
    // The content refuses input until the fade has run, and the extra frame in Seconds carries the
    // wait past its end.
    EXPECT_FALSE(invite->mainCanvasGroup->interactable);
    s.Seconds(MiniGamePopup::kFadeTime);
    EXPECT_TRUE(invite->mainCanvasGroup->interactable);
    EXPECT_FLOAT_EQ(invite->backCanvasGroup->alpha, 1.0f);
    invite->closeBtn->Press();
    s.Seconds(MiniGamePopup::kFadeTime);
    // Closing fades first and switches the object off afterwards, hence the second wait.
    EXPECT_FALSE(invite->gameObject().activeSelf());
  }
}

TEST(MiniGameScene, ThePaidContinueClearsTheSlotsLikeTheRescue) {
  MiniGame s;
  LevelMessage* level = s.Message();
  ASSERT_NE(level, nullptr);
  // A band copy sitting in a slot, as a tapped band leaves it.
  Ring* copy = s.runtime.activeScene()->CreateObject("RemoveRing", &level->transform())->AddComponent<Ring>();
  // The slot and the band are linked by hand from both sides, and the deformation is marked as
  // completed because no tap animation has run for this copy.
  Slot* slot = level->SlotMgr()->GetSlot(copy);
  ASSERT_NE(slot, nullptr);
  slot->Ring = copy;
  copy->SetCurrentSlot(slot);
  copy->slot = slot;
  copy->ringDeformCompleted = true;
  CoinManager::Instance()->SetCoin(200);
  UILevelFail& fail = UIManager::GetPanel<UILevelFail>();
  fail.Show();
  EXPECT_TRUE(fail.payBtn->interactable());
  EXPECT_FALSE(fail.giveupBtn->gameObject().activeSelf());
  // The free way out is held back: the give-up button is hidden on opening and appears after this
  // delay.
  s.Seconds(UILevelFail::kGiveUpDelay);
  EXPECT_TRUE(fail.giveupBtn->gameObject().activeSelf());
  GameManager::gameState = GameState::Fail;
  fail.payBtn->Press();
  // 200 coins less the price of 150 leaves 50, which is also too little for the second attempt
  // below.
  EXPECT_FLOAT_EQ(CoinManager::Instance()->Coin(), 50.0f);
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_FALSE(fail.gameObject().activeSelf());
  EXPECT_TRUE(level->SlotMgr()->currentRingList.empty());
  EXPECT_EQ(level->BufferMgr()->rings, std::vector<Ring*>{copy}) << "the band went to the buffer";
  // Short of coins the pay button does nothing more.
  fail.Show();
  // Forced on so that the press reaches the handler; the handler itself must then turn down 50
  // coins and leave the state at Fail.
  fail.payBtn->SetInteractable(true);
  GameManager::gameState = GameState::Fail;
  fail.payBtn->Press();
  EXPECT_FLOAT_EQ(CoinManager::Instance()->Coin(), 50.0f);
  EXPECT_EQ(GameManager::gameState, GameState::Fail);
}

TEST(MiniGameScene, TheSpareWinScreenPaysItsCellsAndReportsNoSecondWin) {
  struct Case {
    const char* what;
    std::vector<RewardData> rewards;  // of the template's path entry; none: no entry
    std::vector<std::string> cells;   // the counts shown
    float paidTwice;                  // coins after the video claim
  };
  // The first cell shows 15 for an entry of 10 and 5 without an entry, so five coins come on top
  // of the path's money. The claim doubles that sum, to 30 and 10, while the hammer adds no coins.
  const Case cases[] = {
      {"money and a hammer", {{RewardType::Money, 10}, {RewardType::Hammer, 1}}, {"15", "1"}, 30.0f},
      {"no path entry", {}, {"5"}, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiniGame s(1, 3);
    auto path = std::make_shared<MainPanelLevelData>();
    // Levels 1 and 2 are ordinary and carry no rewards, so with an empty rewards list the path
    // simply ends before level 3.
    for (int n = 1; n <= 2; ++n) path->levelDatas.emplace_back(n, std::vector<LevelDataLevelType>{LevelDataLevelType::Normal}, std::vector<RewardData>{});
    if (!c.rewards.empty()) path->levelDatas.emplace_back(3, std::vector<LevelDataLevelType>{LevelDataLevelType::Reward}, c.rewards);
    GlobalModelMgr::Instance()->LevelData = path;
    CoinManager::Instance()->SetCoin(0);
    const int completedBefore = s.analytics->Count("completed");
    UILevelSuccess& win = UIManager::GetPanel<UILevelSuccess>();
    win.Show();
    EXPECT_EQ(win.levelTitleText->text, "LEVEL 3 CLEAR!");
    int shown = 0;
    for (auto& cell : win.uIRewardItems) {
      if (!cell->gameObject().activeSelf()) continue;
      // Hidden cells are skipped, so shown indexes the expected counts; this stops the test before
      // a surplus cell reads past their end.
      ASSERT_LT(static_cast<size_t>(shown), c.cells.size());
      EXPECT_EQ(cell->rewardCountText->text, c.cells[static_cast<size_t>(shown)]);
      if (cell->rewardType == RewardType::Hammer) {
        EXPECT_EQ(cell->iconRectTransform->sizeDelta(), glm::vec2(160.0f, 160.0f));
      }
      ++shown;
    }
    EXPECT_EQ(shown, static_cast<int>(c.cells.size()));
    win.nextLevelADBtn->SetInteractable(true);
    win.nextLevelADBtn->Press();
    EXPECT_FLOAT_EQ(CoinManager::Instance()->Coin(), c.paidTwice) << "only the coins pay, twice";
    s.Seconds(UILevelSuccess::kHideDelay + 0.05f);
    EXPECT_FALSE(win.ShowIng);
    // Compared with the count from before Show, so neither opening the screen nor claiming may add
    // a completion.
    EXPECT_EQ(s.analytics->Count("completed"), completedBefore) << "the win itself reports the level";
    EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
  }
}

}  // namespace
