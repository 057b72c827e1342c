// The next-level panel of the shipped scene: the reward rule, the two claims, a video that
// ends without its reward, and the road to the next level under the wipe.
#include <set>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/Text.h"
#include "meta/CollectBtn.h"
#include "screens/WinPartPanel.h"
#include "tests/app/LevelEndScene.h"

namespace {

using level_end_test::Boot;
using level_end_test::LevelEndScene;

// Checks the reward draw on its own, then the panel's claims, the confetti and the album button in
// the booted scene. Win() brings the scene to the open panel, the claims are pressed below Next(),
// and the fake ads either grant at once or wait for Answer(). The win itself already pays the
// reward, so the plain claim adds nothing and the video claim adds the same amount again. The draw
// takes from the engine's shared random source, so a test that predicts it seeds that source just
// before. The text helper returns a readable placeholder when the panel has no gold text.
std::string RewardText(NextLevelPanel& panel) { return panel.goldCount ? panel.goldCount->text : "(no text)"; }

TEST(NextLevelReward, IsFiveToNineFromTheSeededSourceAndTwentyOnAHardLevel) {
  MainPanelLevelData path;
  // Level 3 lists Hard after Reward, which proves that the whole list is searched and not just its
  // first type.
  path.levelDatas = {{1, {LevelDataLevelType::Normal}, {}},
                     {2, {LevelDataLevelType::Hard}, {}},
                     {3, {LevelDataLevelType::Reward, LevelDataLevelType::Hard}, {}},
                     {4, {LevelDataLevelType::Reward}, {}}};
  struct Case {
    int wonLevel;
    const MainPanelLevelData* path;
    bool hard;
  };
  // Level 9 has no entry and the last case has no path at all; both fall back to the ordinary
  // draw.
  const Case cases[] = {{1, &path, false}, {2, &path, true}, {3, &path, true},
                        {4, &path, false}, {9, &path, false}, {2, nullptr, false}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // Sixty seeds give each of the five values ample chances to appear, so comparing the whole set
    // checks both ends of the range and the values between.
    for (unsigned seed = 1; seed <= 60; ++seed) {
      engine::Random::InitState(seed);
      // The counters have already moved on when the panel opens.
      const int reward = NextLevelPanel::RewardFor(c.path, c.wonLevel + 1);
      engine::Random::InitState(seed);
      EXPECT_EQ(NextLevelPanel::RewardFor(c.path, c.wonLevel + 1), reward) << "the same seed, the same reward";
      seen.insert(reward);
    }
    if (c.hard) {
      EXPECT_EQ(seen, std::set<int>{20}) << "level " << c.wonLevel;
    } else {
      // The outer parentheses keep the macro from splitting the braced list at its commas.
      EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9})) << "level " << c.wonLevel;
    }
  }
}

TEST(NextLevelPanel, AWinOnAHardLevelShowsTwentyAndTheVideoClaimPaysForty) {
  LevelEndScene s({.totalLevel = 5, .coins = 3});
  // The video answers with its reward inside the press, so the coins can be read on the next line.
  s.ads->grantAtOnce = true;
  s.Win();
  ASSERT_TRUE(s.Next().ShowIng);
  EXPECT_EQ(s.Total(), 6);
  EXPECT_EQ(RewardText(s.Next()), "X 20");
  EXPECT_TRUE(s.Next().nextLevelBtn->interactable());
  EXPECT_TRUE(s.Next().nextLevelBtnAD->interactable());
  s.Shot("next-level-panel");

  LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtnAD").Press();
  EXPECT_EQ(s.ads->placements, std::vector<std::string>{"PelmoreGamescurrency_multiplier"});
  // 3 coins at the start, 20 with the win and 20 more for the video make 43; the coin flight is
  // only a picture of a payment already made.
  EXPECT_FLOAT_EQ(s.Bank().Coin(), 43.0f) << "paid at once, before the coins land";
  // The plain claim is locked as well, so one win cannot be claimed twice while the coins fly.
  EXPECT_FALSE(s.Next().nextLevelBtn->interactable());
  s.Seconds(0.3f);
  s.Shot("next-level-coins");
  EXPECT_TRUE(s.log.Errors().empty()) << s.log.Errors().front();
}

TEST(NextLevelPanel, BeyondThePathTheSeededRewardIsPaidOnceOrDoubled) {
  for (int rate : {1, 2}) {
    LevelEndScene s({.totalLevel = 70});
    s.ads->grantAtOnce = true;
    // The draw made when the win is saved, from a known seed.
    engine::Random::InitState(11);
    // Total() has not moved yet, hence the + 1. This draw uses up random state, so the seed is set
    // again before Win() makes the same draw.
    const int expected = NextLevelPanel::RewardFor(GlobalModelMgr::Instance()->LevelData.get(), s.Total() + 1);
    engine::Random::InitState(11);
    s.Win();
    ASSERT_TRUE(s.Next().ShowIng);
    EXPECT_EQ(RewardText(s.Next()), "X " + std::to_string(expected));
    EXPECT_FLOAT_EQ(s.Bank().Coin(), static_cast<float>(expected)) << "paid with the win";
    EXPECT_GE(expected, 5);
    EXPECT_LE(expected, 9);
    LevelEndScene::ButtonBelow(s.Next(), rate == 1 ? "NextLevelBtn" : "NextLevelBtnAD").Press();
    // At rate 1 the balance stays where the win left it; at rate 2 the claim adds the reward once
    // more, so a reward of 7 would end at 14.
    EXPECT_FLOAT_EQ(s.Bank().Coin(), static_cast<float>(rate * expected)) << "rate " << rate;
    // Long enough for the coin flight and the move to the next level to run, in case either of
    // them paid again.
    s.Seconds(3.0f);
    EXPECT_FLOAT_EQ(s.Bank().Coin(), static_cast<float>(rate * expected)) << "paid once, rate " << rate;
  }
}

TEST(NextLevelPanel, AVideoEndedWithoutItsRewardGivesBothClaimsBack) {
  LevelEndScene s({.totalLevel = 3});
  s.Win();
  ASSERT_TRUE(s.Next().ShowIng);
  const int reward = s.Next().rewardCount;
  LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtnAD").Press();
  EXPECT_FALSE(s.Next().nextLevelBtn->interactable()) << "no claim while the video runs";
  EXPECT_FALSE(s.Next().nextLevelBtnAD->interactable());
  // Without grantAtOnce the request stays open until this answer, which is what lets the locked
  // claims be seen above.
  s.ads->Answer(false);
  EXPECT_TRUE(s.Next().nextLevelBtn->interactable());
  EXPECT_TRUE(s.Next().nextLevelBtnAD->interactable());
  EXPECT_FLOAT_EQ(s.Bank().Coin(), static_cast<float>(reward)) << "only what the win paid";
  s.Seconds(1.0f);
  EXPECT_TRUE(s.Next().ShowIng) << "nothing moves on without a claim";

  // Without a video to show any more, only the plain claim comes back.
  s.ads->ready = false;
  LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtnAD").Press();
  s.ads->Answer(false);
  EXPECT_TRUE(s.Next().nextLevelBtn->interactable());
  EXPECT_FALSE(s.Next().nextLevelBtnAD->interactable());
  LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtn").Press();
  // The plain claim closes the panel's business without paying, since the reward arrived with the
  // win.
  EXPECT_FLOAT_EQ(s.Bank().Coin(), static_cast<float>(reward));
}

TEST(NextLevelPanel, WithoutAVideoReadyOnlyThePlainClaimIsOffered) {
  LevelEndScene s({.totalLevel = 3});
  s.ads->ready = false;
  s.Win();
  EXPECT_TRUE(s.Next().nextLevelBtn->interactable());
  EXPECT_FALSE(s.Next().nextLevelBtnAD->interactable());
}

// The win's confetti: both side bursts at once, the centre one after them, all drawn on the
// canvas (not by the board's camera) and on screen, before the panel opens.
TEST(WinBursts, TheShippedBurstsFlyOnScreenBeforeThePanel) {
  LevelEndScene s;
  WinPartPanel& win = UIManager::GetPanel<WinPartPanel>();
  // The size is fixed by the shipped scene, so a burst lost from the list stops the test here.
  ASSERT_EQ(win.partList.size(), 6u);
  ASSERT_TRUE(win.centerPart);
  for (engine::ParticleSystem* ps : win.GetComponentsInChildren<engine::ParticleSystem>(true))
    EXPECT_FALSE(ps->sceneDrawn) << ps->gameObject().name();
  // The state is changed directly instead of through Win(), because the bursts have to be caught
  // in flight, 0.9 s in, before the panel opens.
  s.Game().ChangeGameState(GameState::Completed);
  s.Seconds(0.9f);
  EXPECT_FALSE(s.Next().ShowIng);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  engine::UiDrawContext context{nullptr, 1.0f};
  for (engine::UiParticles* g : win.GetComponentsInChildren<engine::UiParticles>()) {
    SCOPED_TRACE(g->gameObject().name());
    engine::UiMesh mesh;
    g->PopulateMesh(mesh, context);
    // Guards the share below: with an empty mesh, counting vertices on screen would say nothing
    // about the burst.
    ASSERT_GT(mesh.triangleCount(), 20u);
    int onScreen = 0;
    for (const engine::UiVertex& v : mesh.vertices) {
      // Mesh vertices are local to the graphic; its matrix takes them to canvas positions, which
      // are compared with the screen size in pixels.
      const glm::vec3 p(g->transform().localToWorldMatrix() * glm::vec4(v.position, 0.0f, 1.0f));
      onScreen += p.x >= 0.0f && p.x <= w && p.y >= 0.0f && p.y <= h;
    }
    // Some particles may fly off the edge, but more than half must be visible: of 100 vertices at
    // least 51.
    EXPECT_GT(onScreen, static_cast<int>(mesh.vertices.size()) / 2);
  }
  s.Shot("win-bursts");
}

// The album progress button stands on the HUD, fills as bottles are filled, goes out of sight
// for the win and is back, empty, on the next level.
TEST(AlbumButton, ShowsTheLevelsProgressAndComesBackAfterAWin) {
  LevelEndScene s;
  CollectBtn* album = UIManager::GetPanel<LevelPanel>().CollectBtn();
  ASSERT_NE(album, nullptr);
  ASSERT_TRUE(album->m_Btn && album->mainImg && album->fillImg && album->progressText);
  EXPECT_TRUE(album->gameObject().activeInHierarchy());
  EXPECT_EQ(album->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(album->mainImg->material()->GetInt("_HsvSaturation"), 0) << "the main picture is grey";
  EXPECT_FALSE(album->fillImg->sprite.empty());
  EXPECT_EQ(album->progressText->text, "0%");
  ASSERT_GT(album->totalCount, 0.0f);
  // One short of the total, so the fill must have moved without the album being completed.
  album->UpdateProgress(album->totalCount - 1.0f);
  EXPECT_GT(album->fillImg->fillAmount, 0.0f);

  s.Win();
  // The button is hidden by scaling it to zero, so the next level has to restore the scale as well
  // as empty the progress.
  EXPECT_EQ(album->transform().localScale(), glm::vec3(0.0f));
  LevelEndScene::ButtonBelow(s.Next(), "NextLevelBtn").Press();
  // Covers the wipe and the loading of the next level; the same button object is then read again.
  s.Seconds(2.5f);
  ASSERT_EQ(GameManager::gameState, GameState::Playing);
  EXPECT_EQ(album->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(album->progressText->text, "0%");
  EXPECT_EQ(album->fillImg->fillAmount, 0.0f);
}

}  // namespace
