// The home screen's tab bar: switching pages, the checked look, the return to Home on every
// show, and the locked league tab with its tip.
#include <gtest/gtest.h>

#include "tests/screens/ScreensFixture.h"

namespace {

using screens_test::Options;
using screens_test::ScreensScene;

struct Look {
  float iconY;
  float titleAlpha;
  float checkAlpha;
  bool takesTaps;
};

Look LookOf(const MenuBtn& tab) {
  return {tab.iconImg->rectTransform()->anchoredPosition().y, tab.titleText->color.a,
          tab.checkImgGroup->alpha, tab.m_Btn->interactable()};
}

void ExpectChecked(const MenuBtn& tab, bool checked) {
  const Look l = LookOf(tab);
  const std::string name = tab.gameObject().name();
  EXPECT_FLOAT_EQ(l.iconY, checked ? MenuBtn::kCheckedIconY : 0.0f) << name;
  EXPECT_FLOAT_EQ(l.titleAlpha, checked ? 1.0f : 0.0f) << name;
  EXPECT_FLOAT_EQ(l.checkAlpha, checked ? 1.0f : 0.0f) << name;
  EXPECT_EQ(l.takesTaps, !checked) << name;
}

class TabBarTest : public ::testing::Test {
 protected:
  // At the unlock level: the home screen stands and the league is open.
  TabBarTest() : s({.totalLevel = 4}) { s.Start(); }
  ScreensScene s;
};

TEST_F(TabBarTest, SetUpChecksHomeOnly) {
  EXPECT_EQ(s.menu->menuBtns.size(), 3u);
  EXPECT_EQ(s.menu->CurrentMenuBtn(), s.homeTab);
  ExpectChecked(*s.homeTab, true);
  ExpectChecked(*s.shopTab, false);
  ExpectChecked(*s.leagueTab, false);
  EXPECT_TRUE(s.home->ShowIng);
  EXPECT_FALSE(s.shop->gameObject().activeSelf());
  EXPECT_FALSE(s.league->gameObject().activeSelf());
}

TEST_F(TabBarTest, ATapSwitchesPagesOverAQuarterSecond) {
  struct Case {
    MenuBtn* tab;
    BaseUIManager* page;
  };
  const Case cases[] = {
      {s.shopTab, s.shop}, {s.leagueTab, s.league}, {s.homeTab, s.home}, {s.shopTab, s.shop}};
  MenuBtn* previous = s.homeTab;
  BaseUIManager* previousPage = s.home;
  for (const Case& c : cases) {
    const std::string name = c.tab->gameObject().name();
    c.tab->m_Btn->Press();
    // Pages change at once, the look over 0.25 s.
    EXPECT_EQ(s.menu->CurrentMenuBtn(), c.tab) << name;
    EXPECT_TRUE(c.page->ShowIng) << name;
    EXPECT_FALSE(previousPage->ShowIng) << name;
    EXPECT_FALSE(previousPage->gameObject().activeSelf()) << name;
    EXPECT_FALSE(c.tab->m_Btn->interactable()) << name;
    s.f.Frames(6);  // 0.1 s
    const Look mid = LookOf(*c.tab);
    EXPECT_GT(mid.checkAlpha, 0.0f) << name;
    EXPECT_LT(mid.checkAlpha, 1.0f) << name;
    s.Seconds(0.2f);
    ExpectChecked(*c.tab, true);
    ExpectChecked(*previous, false);
    previous = c.tab;
    previousPage = c.page;
  }
}

TEST_F(TabBarTest, TheCurrentTabTakesNoTap) {
  s.homeTab->m_Btn->Press();
  s.Seconds(0.3f);
  EXPECT_EQ(s.menu->CurrentMenuBtn(), s.homeTab);
  ExpectChecked(*s.homeTab, true);
}

TEST_F(TabBarTest, ShowingTheBarReturnsToHomeAtOnce) {
  s.shopTab->m_Btn->Press();
  s.Seconds(0.3f);
  s.menu->Hide();
  s.menu->Show();
  EXPECT_EQ(s.menu->CurrentMenuBtn(), s.homeTab);
  ExpectChecked(*s.homeTab, true);
  ExpectChecked(*s.shopTab, false);
  EXPECT_TRUE(s.home->ShowIng);
  EXPECT_FALSE(s.shop->ShowIng);
}

TEST_F(TabBarTest, AnOpenLeagueHasNoLockAndARedDotUntilVisited) {
  EXPECT_EQ(s.league->LeaderboardPanelState, LeaderboardPanelState::UnStart);
  EXPECT_FALSE(s.lock->activeSelf());
  EXPECT_TRUE(s.tipIcon->activeSelf());
  s.leagueTab->m_Btn->Press();
  EXPECT_FALSE(s.tipIcon->activeSelf());
  EXPECT_EQ(s.menu->CurrentMenuBtn(), s.leagueTab);
}

TEST(LockedLeagueTab, ShowsTheUnlockTipAndStaysOnTheCurrentPage) {
  ScreensScene s({.totalLevel = 2});
  s.Start();
  s.hudHome->Press();  // the tab bar over the running level
  ASSERT_EQ(s.league->LeaderboardPanelState, LeaderboardPanelState::Lock);
  EXPECT_TRUE(s.lock->activeSelf());
  EXPECT_FALSE(s.tipIcon->activeSelf());

  s.leagueTab->m_Btn->Press();
  EXPECT_EQ(s.menu->CurrentMenuBtn(), s.homeTab);
  EXPECT_TRUE(s.home->ShowIng);
  EXPECT_EQ(s.tipText->text, "Reach Lv4 To Unlock");
  s.f.Frames(8);  // 0.13 s: popping towards 1.1
  EXPECT_GT(s.tip->transform().localScale().x, 0.9f);
  // A second tap within the second only sets the text again; the first pop's hide stands.
  s.tipText->text = "";
  s.leagueTab->m_Btn->Press();
  EXPECT_EQ(s.tipText->text, "Reach Lv4 To Unlock");
  s.Seconds(0.2f);  // 0.35 s: settled
  EXPECT_FLOAT_EQ(s.tip->transform().localScale().x, 1.0f);
  s.Seconds(1.15f);  // 1.5 s: hidden 1 s after the first pop settled
  EXPECT_FLOAT_EQ(s.tip->transform().localScale().x, 0.0f);
  EXPECT_FALSE(s.tip->isShow);
}

}  // namespace
