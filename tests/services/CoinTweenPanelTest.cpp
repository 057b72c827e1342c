// The coin and star fly: the split of an amount over a burst, the landings, the pool and the
// constant-rate drivers behind the landing effect.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "services/VellTweenExtension.h"
#include "tests/services/CoinTweenTestScene.h"

namespace {

using coin_test::FlyScene;

// One split: coin 0 gets the even share plus the whole remainder, the other coins just the even
// share.
struct SplitCase {
  int amount;
  int count;
  int first;
  int others;
};

class CoinSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CoinSplitTest, SharesAddUpToTheAmountWithTheRemainderOnCoinZero) {
  const SplitCase c = GetParam();
  const std::vector<int> shares = CoinTweenPanel::SplitAmount(c.amount, c.count);
  ASSERT_EQ(static_cast<int>(shares.size()), c.count);
  EXPECT_EQ(shares[0], c.first);
  for (size_t i = 1; i < shares.size(); ++i) EXPECT_EQ(shares[i], c.others) << "coin " << i;
  EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.amount);
}

// 100 over 30 is 3 each with 10 left, so coin 0 gets 13. -7 over 3 divides towards zero to -2 with
// -1 left, so coin 0 gets -3. Amounts smaller than the count land on coin 0 alone, and an even
// split leaves it no extra.
INSTANTIATE_TEST_SUITE_P(Bursts, CoinSplitTest,
                         ::testing::Values(SplitCase{100, 30, 13, 3}, SplitCase{7, 30, 7, 0},
                                           SplitCase{-7, 3, -3, -2}, SplitCase{9, 30, 9, 0},
                                           SplitCase{60, 30, 2, 2}, SplitCase{0, 3, 0, 0}));

TEST(CoinSplitTest, NoCoinsGiveNoShares) {
  // Without a coin 0 there is nowhere to put a remainder, so the result is empty and callers must
  // not read its first share.
  EXPECT_TRUE(CoinTweenPanel::SplitAmount(100, 0).empty());
  EXPECT_TRUE(CoinTweenPanel::SplitAmount(100, -2).empty());
}

// Logs every landed share, zero shares included, against a clock that only Run advances. Frames
// run in another way would leave that clock behind.
class CoinTweenPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Random draws are seeded, so each run of a test sees the same sequence.
    engine::Random::InitState(7);
    f.Start();
    f.panel->onReceivedCoin.push_back([this](int coin) {
      received.push_back(coin);
      landedAt.push_back(clock);
    });
  }
  // Runs frame by frame, keeping the time for the landing log.
  void Run(float seconds) {
    // Rounded to the nearest frame, since a quotient just below a whole number would otherwise
    // lose one.
    const int frames = static_cast<int>(seconds / FlyScene::kDt + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // Moved on before the frame runs, so a landing inside it reads the time at the end of that
      // frame.
      clock += FlyScene::kDt;
      f.Frames(1);
    }
  }
  int Credited() const { return std::accumulate(received.begin(), received.end(), 0); }

  FlyScene f;
  std::vector<int> received;
  std::vector<float> landedAt;
  float clock = 0.0f;
};

struct BurstCase {
  int amount;
  int count;
};

// The fixture already derives from the Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CoinBurstTest : public CoinTweenPanelTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(CoinBurstTest, EveryCoinLandsAndTheTotalIsExactWithOneCompletionAtTheEnd) {
  const BurstCase c = GetParam();
  int completed = 0;
  float completedAt = -1.0f;
  f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), c.amount, 1, c.count, [&] {
    ++completed;
    // Checked inside the callback, because completion must come after the last share is reported
    // and not merely in the same run.
    completedAt = clock;
    // Coin 0 is the slowest: by now every share has been told.
    EXPECT_EQ(static_cast<int>(received.size()), c.count);
  });
  Run(1.2f);
  EXPECT_EQ(static_cast<int>(received.size()), c.count);
  EXPECT_EQ(Credited(), c.amount);
  EXPECT_EQ(completed, 1);
  // Coin 0 flies at plain speed over the default second, and completion waits for it.
  EXPECT_NEAR(completedAt, 1.0f, 2 * FlyScene::kDt);
  // Coin 0 may still be fading at 1.2 s, but a landed coin no longer counts as flying.
  EXPECT_EQ(f.panel->FlyingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinBurstTest,
                         ::testing::Values(BurstCase{100, 30}, BurstCase{7, 30}, BurstCase{-7, 3},
                                           BurstCase{9, 30}));

TEST_F(CoinTweenPanelTest, ABurstOfNoCoinsDoesNothing) {
  bool completed = false;
  f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), 100, 1, 0, [&] { completed = true; });
  Run(1.2f);
  // The amount of 100 is not credited anywhere and the completion is never called, so a caller
  // must not wait for it when the count can be zero.
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(f.panel->coinTweens.empty());
}

TEST_F(CoinTweenPanelTest, ABurstWithoutDurationLandsAtOnceWithoutImages) {
  for (float duration : {0.0f, -1.0f}) {
    received.clear();
    int completed = 0;
    f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), 100, 1, 30, [&] {
      ++completed;
      EXPECT_EQ(Credited(), 100);
    }, duration);
    // No frame has run: all shares and the completion arrive inside the call itself, so the
    // caller's state must be ready before it.
    EXPECT_EQ(static_cast<int>(received.size()), 30) << duration;
    EXPECT_EQ(Credited(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(f.panel->coinTweens.empty());
    // A single coin without flight time is credited at once and gives back null, so the result
    // needs a check before use.
    EXPECT_EQ(f.panel->ShowSingleCoin(glm::vec3(0.0f), &f.target->transform(), 5, 0, 2.0f, nullptr, duration),
              nullptr);
    EXPECT_EQ(received.back(), 5);
  }
}

TEST_F(CoinTweenPanelTest, ThreeStarsFromAFreshPanelLandByIndexSpeed) {
  // The amount is zero, yet each star still reports its zero share, and that is what the landings
  // are counted by.
  f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), 0, 1, 3, nullptr, 0.6f);
  ASSERT_EQ(f.panel->coinTweens.size(), 3u);
  std::vector<float> landings;
  for (int frame = 0; frame < 60; ++frame) {
    const int before = static_cast<int>(received.size());
    // One frame at a time, so that every landing gets the clock of its own frame.
    Run(FlyScene::kDt);
    for (int i = before; i < static_cast<int>(received.size()); ++i) landings.push_back(clock);
  }
  // Coin i flies at 1 + 0.1 i, so the last one lands first and coin 0 last.
  ASSERT_EQ(landings.size(), 3u);
  // At speed factors 1.2, 1.1 and 1.0 a flight of 0.6 s takes 0.5 s, about 0.545 s and 0.6 s.
  EXPECT_NEAR(landings[0], 0.6f / 1.2f, 1.5f * FlyScene::kDt);
  EXPECT_NEAR(landings[1], 0.6f / 1.1f, 1.5f * FlyScene::kDt);
  EXPECT_NEAR(landings[2], 0.6f, 1.5f * FlyScene::kDt);
}

TEST_F(CoinTweenPanelTest, IdleCoinsAreReusedAndABusyPoolGrows) {
  f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), 3, 1, 3);
  const std::vector<engine::Ref<CoinTween>> first = f.panel->coinTweens;
  ASSERT_EQ(first.size(), 3u);

  // Still flying: a second burst gets coins of its own.
  f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), 3, 1, 3);
  // A coin in flight is never taken over, so the pool grows to 3 + 3.
  EXPECT_EQ(f.panel->coinTweens.size(), 6u);

  // Landed and faded out (1 s flight, 0.3 s fade): idle again, and taken in pool order.
  Run(1.5f);
  for (const auto& coin : f.panel->coinTweens) EXPECT_FALSE(coin->gameObject().activeSelf());
  f.panel->ShowCoins(glm::vec3(0.0f), &f.target->transform(), 4, 1, 4);
  EXPECT_EQ(f.panel->coinTweens.size(), 6u);
  // Four of the six idle coins are needed. The first three in the pool fly again, which shows that
  // the search starts at the front, and nothing new is made.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(f.panel->coinTweens[i]->IsFlying()) << i;
  EXPECT_EQ(f.panel->FlyingCount(), 4);
  Run(1.5f);
  EXPECT_EQ(Credited(), 3 + 3 + 4);
}

TEST_F(CoinTweenPanelTest, ALandedCoinGrowsAndFadesOutThenGoesIdle) {
  CoinTween* coin = f.panel->ShowSingleCoin(glm::vec3(0.0f), &f.target->transform(), 1, 0, 2.0f);
  ASSERT_NE(coin, nullptr);
  EXPECT_FLOAT_EQ(coin->transform().localScale().x, CoinTween::kStartScale);
  Run(0.5f + FlyScene::kDt);  // speed factor 2 over 1 s
  ASSERT_EQ(received, std::vector<int>{1});
  // The share is credited at landing, but the object stays active until its fade is over.
  EXPECT_TRUE(coin->gameObject().activeSelf());
  Run(0.3f + 2 * FlyScene::kDt);
  // An idle coin keeps its landing scale and zero alpha, so showing it again has to start from
  // fresh values.
  EXPECT_FLOAT_EQ(coin->transform().localScale().x, CoinTween::kLandScale);
  EXPECT_FLOAT_EQ(coin->image->color.a, 0.0f);
  EXPECT_FALSE(coin->gameObject().activeSelf());
}

TEST_F(CoinTweenPanelTest, ACoinFollowsATargetThatMoves) {
  CoinTween* coin = f.panel->ShowSingleCoin(glm::vec3(0.0f), &f.target->transform(), 1, 0, 1.0f);
  f.target->transform().SetPosition({0.0f, 1000.0f, 0.0f});
  Run(0.9f);
  const float towardsFirst = coin->transform().position().y;
  EXPECT_GT(towardsFirst, 500.0f);
  // Moved just before the end of the flight. A path fixed at launch would stay above 500, so
  // falling below zero within one frame shows that the target is read anew on each step.
  f.target->transform().SetPosition({0.0f, -1000.0f, 0.0f});
  Run(FlyScene::kDt);
  EXPECT_LT(coin->transform().position().y, 0.0f);
}

TEST_F(CoinTweenPanelTest, ControlPointsStayOnTheMarkerForUnknownTypesAndScaleWithTheCanvas) {
  for (int type : {0, 6, -1}) EXPECT_EQ(f.panel->ControlPoint(type), f.panel->bezierControlPoint->position());
  const glm::vec3 marker = f.panel->bezierControlPoint->position();
  // The points are random, so many draws are needed to test the limits.
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 p = f.panel->ControlPoint(5);
    // Type 5: x whole from 7 down to -6 (excluded), y whole from -8 to 0 (excluded); 100 units each.
    const float dx = (p.x - marker.x) / 100.0f, dy = (p.y - marker.y) / 100.0f;
    // The excluded end of -6 makes -5 the lowest whole step in x; in the same way y stops at -1
    // and never reaches the marker's height.
    EXPECT_GE(dx, -5.0f);
    EXPECT_LE(dx, 7.0f);
    EXPECT_GE(dy, -8.0f);
    EXPECT_LE(dy, -1.0f);
    EXPECT_FLOAT_EQ(dx, std::round(dx));
  }
  f.panel->canvasRenderMode = engine::RenderMode::ScreenSpaceCamera;
  for (int i = 0; i < 50; ++i) {
    const glm::vec3 p = f.panel->ControlPoint(1);
    // In this render mode a step is about one unit, not 100, so the same kind of offset stays
    // within 2 units of the marker.
    EXPECT_LE(std::abs(p.x - marker.x), 1.5f);
    EXPECT_GE(p.y - marker.y, -2.0f);
    EXPECT_LE(p.y - marker.y, -1.0f);
  }
}

TEST_F(CoinTweenPanelTest, DriversReachTheirTargetExactlyAndCompleteOnce) {
  engine::GameObject* go = coin_test::UiObject(*f.scene, "Driven", &f.canvas->transform());
  auto* image = go->AddComponent<engine::Image>();
  auto* rect = go->GetComponent<engine::RectTransform>();
  int done = 0;
  auto count = [&done] { ++done; };
  VellTweenExtension::VellTweenDoScale(go->transform(), glm::vec3(2.0f, 3.0f, 4.0f), 0.25f)->OnComplete(count);
  VellTweenExtension::VellTweenDoFade(*image, 0.25f, 0.25f)->OnComplete(count);
  VellTweenExtension::VellTweenDoAnchorMoveY(*rect, 40.0f, 0.25f)->OnComplete(count);
  Run(0.125f);
  // Scale y runs from 1 to 3, so half the time gives 2; alpha runs from 1 to 0.25 and is at 0.625.
  // An eased curve could miss these values.
  EXPECT_NEAR(go->transform().localScale().y, 2.0f, 0.1f);  // half way, at a constant rate
  EXPECT_NEAR(image->color.a, 0.625f, 0.05f);
  // Runs twice as long as the drivers still need, so a value that overshot or a completion called
  // again would show.
  Run(0.25f);
  EXPECT_EQ(done, 3);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(image->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
  EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f, 40.0f));

  // A second start replaces target and time, and the entry point drops the old completion.
  VellTweenExtension::VellTweenDoLocalMove(go->transform(), {10.0f, 0.0f, 0.0f}, 0.5f)->OnComplete(count);
  Run(0.1f);
  // No completion is attached this time, so done must stay at 3 although the replaced move had
  // one.
  VellTweenExtension::VellTweenDoLocalMove(go->transform(), {0.0f, 5.0f, 0.0f}, 0.1f);
  VellTweenExtension::VellTweenDoLocalEulerZ(go->transform(), 90.0f, 0.1f);
  // Long enough for the first move to have ended as well, had it gone on running beside the
  // second.
  Run(0.6f);
  EXPECT_EQ(done, 3);
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(0.0f, 5.0f, 0.0f));
  EXPECT_NEAR(go->transform().localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(CoinTweenPanelTest, ADriverStartedWithoutDurationLandsOnTheNextFrame) {
  engine::GameObject* go = coin_test::UiObject(*f.scene, "Driven", &f.canvas->transform());
  int done = 0;
  // The completion is attached to the returned driver, so a driver that finished inside the call
  // would be done before the callback was there. Landing on the next frame leaves time to attach
  // it.
  VellTweenExtension::VellTweenDoScale(go->transform(), glm::vec3(0.5f), 0.0f)->OnComplete([&] { ++done; });
  Run(FlyScene::kDt);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(0.5f));
}

}  // namespace
