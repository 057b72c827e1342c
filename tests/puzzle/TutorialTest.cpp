// The first level's tutorial as shipped: the finger over the second band's head post until the
// first accepted tap, the tip line over three exits, nothing on other levels; and the UI hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalModelMgr.h"
#include "frame/LevelManager.h"
#include "frame/NameCode.h"
#include "frame/UIManager.h"
#include "puzzle/GuideHand.h"
#include "puzzle/Pedestal.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingBehaviourLogic.h"
#include "tests/support/puzzle/LevelHarness.h"

namespace {

using puzzle_test::LevelHarness;

class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() : h("levels/level1.json") {
    h.InstallPointer();
    h.Play();
    h.Frames(2);
  }
  RingBehaviourLogic& Tutorial() {
    RingBehaviourLogic* t = RingBehaviourLogic::Instance();
    if (!t) throw std::logic_error("no tutorial in the level");
    return *t;
  }
  engine::GameObject& Finger() { return *Tutorial().ClickFinger; }
  engine::GameObject& TipLine() { return Tutorial().tips->gameObject(); }
  Ring* Band(const char* name) {
    for (Ring* band : h.BoardBands())
      if (band->gameObject().name() == name) return band;
    return nullptr;
  }
  // Reloads the level as the given total level number, as a restart or a later level would.
  void Reload(int totalLevel) {
    GlobalModelMgr::Instance()->GlobalModel().TotalLevelNum().SetValue(totalLevel);
    ASSERT_TRUE(h.game.levelManager->LoadLevel());
    h.Play();
    h.Frames(2);
  }
  // Taps a post of the band through the pointer and lets it leave the board.
  void TapOff(Ring* band) {
    ASSERT_TRUE(band);
    h.TapPost(band->ringAni->pedestalEnd.get());
    h.Seconds(0.9f);
  }

  LevelHarness h;
};

TEST_F(TutorialTest, TheFingerPulsesOverTheSecondBandsHeadPostUntilTheFirstTap) {
  ASSERT_TRUE(Finger().activeSelf());
  Ring* second = Band("Ring1");
  ASSERT_TRUE(second);
  const glm::vec3 head = second->ringAni->pedestalHead->transform().position();
  EXPECT_NEAR(head.x, 0.8f, 1e-3f) << "the template's second band has its head on the right";
  const glm::vec3 at = Finger().transform().position();
  EXPECT_NEAR(at.x, head.x, 1e-4f);
  EXPECT_NEAR(at.y, 0.3f, 1e-4f);
  EXPECT_NEAR(at.z, head.z, 1e-4f);

  // Up to 1.2 and back over 0.4 s each, again and again: two peaks 0.8 s apart in 1.7 s.
  std::vector<float> scales;
  for (int i = 0; i < 102; ++i) {
    h.Frames(1);
    scales.push_back(Finger().transform().localScale().x);
  }
  std::vector<int> peaks;
  for (size_t i = 1; i + 1 < scales.size(); ++i)
    if (scales[i] > scales[i - 1] && scales[i] >= scales[i + 1]) peaks.push_back(static_cast<int>(i));
  ASSERT_EQ(peaks.size(), 2u);
  EXPECT_NEAR(peaks[1] - peaks[0], 48, 1) << "frames between peaks";
  EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.2f, 0.005f);
  EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), 1.0f, 0.005f);

  // A tap on another band's post hides it at once, for the rest of the level.
  h.TapPost(Band("Ring0")->ringAni->pedestalEnd.get());
  EXPECT_FALSE(Finger().activeSelf());
  h.Seconds(0.9f);
  TapOff(Band("Ring2"));
  EXPECT_FALSE(Finger().activeSelf());
}

TEST_F(TutorialTest, TheTipLineMovesOnWithEachExitAndGoesAwayAfterTheThird) {
  ASSERT_TRUE(TipLine().activeSelf());
  EXPECT_EQ(Tutorial().tips->text, "Tap the end of the rubber band!");
  struct Step {
    const char* band;
    std::optional<std::string> tip;  // nullopt: the line is hidden
  };
  const Step steps[] = {
      {"Ring0", "Collect the same color rubber band to the bottle!"},
      {"Ring1", "One bottle holds three rubber band of the same color!"},
      {"Ring2", std::nullopt},
  };
  for (const Step& step : steps) {
    TapOff(Band(step.band));
    SCOPED_TRACE(step.band);
    EXPECT_EQ(TipLine().activeSelf(), step.tip.has_value());
    if (step.tip) {
      EXPECT_EQ(Tutorial().tips->text, *step.tip);
    }
  }
  h.Seconds(2.0f);
  EXPECT_EQ(h.State(), GameState::Completed);
  // Later calls keep it hidden.
  Tutorial().ChangeTips();
  EXPECT_FALSE(TipLine().activeSelf());
}

TEST_F(TutorialTest, ARestartOfLevelOneBringsItBackAndOtherLevelsLeaveItAlone) {
  TapOff(Band("Ring0"));
  ASSERT_FALSE(Finger().activeSelf());
  Reload(1);
  EXPECT_TRUE(Finger().activeSelf());
  EXPECT_EQ(Tutorial().tips->text, NameCode::Text_Guide1);

  // The same template played as a later level: no finger, no tip, and taps change neither.
  Reload(7);
  EXPECT_FALSE(Finger().activeSelf());
  EXPECT_EQ(Tutorial().tips->text, "");
  TapOff(Band("Ring0"));
  EXPECT_FALSE(Finger().activeSelf());
  EXPECT_EQ(Tutorial().tips->text, "");
  EXPECT_EQ(Tutorial().tipsIndex, 0);
}

TEST_F(TutorialTest, TheUiHandStartsHiddenMovesAtOnceAndFades) {
  engine::GameObject* go = h.game.scene->CreateObject("GuideHand", h.game.canvas ? &h.game.canvas->transform() : nullptr);
  go->AddComponent<engine::RectTransform>();
  auto* image = go->AddComponent<engine::Image>();
  auto* hand = go->AddComponent<GuideHand>();
  h.Frames(1);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FALSE(go->activeSelf()) << "an invisible hand takes no taps";

  hand->Show(0.2f);
  EXPECT_TRUE(go->activeSelf());
  h.Seconds(0.1f);
  EXPECT_GT(image->color.a, 0.2f);
  EXPECT_LT(image->color.a, 0.8f);
  h.Seconds(0.15f);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);

  for (const glm::vec3& world : {glm::vec3(0.8f, 0.0f, -1.6f), glm::vec3(-1.0f, 0.0f, 2.0f)}) {
    hand->SetPos(world, 3.0f);
    const glm::vec2 want = UIManager::Instance()->WorldToRect(world);
    EXPECT_NEAR(hand->rectTransform->anchoredPosition().x, want.x, 1e-3f);
    EXPECT_NEAR(hand->rectTransform->anchoredPosition().y, want.y, 1e-3f);
  }
  hand->Hide(0.2f);
  h.Seconds(0.25f);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
