// The HUD's small overlays: the floating toasts, the link counter and the win bursts.
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/screens/RegisterFloors.h"
#include "frame/LPoolManager.h"
#include "screens/HintTextPanel.h"
#include "screens/LinkCountPanel.h"
#include "screens/WinPartPanel.h"

namespace {

// Holds a runtime with one scene and one canvas. Tests add their panels first and call Start()
// last, so the panels wake together with their children and pools already in place.
class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    engine::EngineSystems::InstallWithoutPlatform();
    // The toast is read from a prefab file and then cloned, and cloning works only for registered
    // component types, so this comes before either.
    test_support::RegisterFloorsThroughScreens();
    scene = &rt.CreateScene("Overlays");
    canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  // The time scale is global to the process. One test sets it to 0, and without this reset the
  // tests after it would run with time standing still.
  ~OverlayTest() override { engine::Time::SetTimeScale(1.0f); }

  // The shipped toast in a pool of one, and the panel.
  HintTextPanel* Toasts() {
    Pool pool;
    pool.templateObj =
        &engine::TemplateLibrary::Of().Get(RINGSORT_SOURCE_DIR "/assets/prefabs/HintText.json");
    // One copy is fewer than the toast test needs at once, so its second toast also shows that a
    // used-up pool does not stop a new one.
    pool.size = 1;
    scene->CreateObject("Pools")->AddComponent<LPoolManager>()->pools.push_back(pool);
    engine::GameObject* go = scene->CreateObject("HintTextPanel", &canvas->transform());
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<HintTextPanel>();
  }
  void Start() {
    rt.ActivateScene(*scene);
    rt.Frame(1.0f / 60.0f);
  }
  // Cuts the product down to whole frames and adds one, so a timer due at exactly s has already
  // fired. For example, 0.5 gives 30 + 1 = 31 frames, about 0.517 s.
  void Seconds(float s) { rt.RunFrames(static_cast<int>(s * 60.0f) + 1, 1.0f / 60.0f); }

  engine::Runtime rt;
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;
};

// Height over the anchor: 0 where a toast appears, 150 where its rise ends.
float Y(const HintText& t) {
  return t.GetComponent<engine::RectTransform>()->anchoredPosition().y;
}

TEST_F(OverlayTest, ToastsRiseAndFadeEachOnItsOwnAndAreReusedOnceIdle) {
  HintTextPanel* panel = Toasts();
  Start();
  panel->ShowText("道具次数用光！");
  ASSERT_EQ(panel->hintTextList.size(), 1u);
  HintText* first = panel->hintTextList[0].get();
  EXPECT_EQ(first->m_Text->text, "道具次数用光！");
  EXPECT_FALSE(first->Idel());
  EXPECT_FLOAT_EQ(first->transform().localScale().x, 0.5f);
  EXPECT_EQ(&first->transform().parent()->gameObject(), &panel->gameObject());

  Seconds(1.0f);
  panel->ShowText("second");  // the first is still rising: a second toast is made at the centre
  ASSERT_EQ(panel->hintTextList.size(), 2u);
  HintText* second = panel->hintTextList[1].get();
  EXPECT_NE(second, first);
  EXPECT_FLOAT_EQ(Y(*second), 0.0f);
  EXPECT_GT(Y(*first), 50.0f);

  // By now the first toast has run 61 + 67 = 128 frames, about 2.13 s, and the second 67 frames,
  // about 1.12 s, so a rise of about 2 s has ended for one and not for the other.
  Seconds(1.1f);  // the first has finished, the second is half way
  EXPECT_TRUE(first->Idel());
  EXPECT_FALSE(second->Idel());
  EXPECT_FLOAT_EQ(Y(*first), 150.0f);
  EXPECT_FLOAT_EQ(first->m_Text->color.a, 0.0f);
  EXPECT_TRUE(first->gameObject().activeSelf()) << "a finished toast stays, invisible";

  Seconds(1.0f);
  panel->ShowText("third");  // both idle: the first is reused, nothing new is made
  EXPECT_EQ(panel->hintTextList.size(), 2u);
  EXPECT_EQ(first->m_Text->text, "third");
  // A reused toast still carries the end of its last run, height 150 and alpha 0; both have to be
  // put back or the new text would be invisible.
  EXPECT_FLOAT_EQ(Y(*first), 0.0f);
  EXPECT_FLOAT_EQ(first->m_Text->color.a, 1.0f);
  EXPECT_TRUE(second->Idel());
}

// Puts a counter with its label on the canvas and brings it to the state a level set-up leaves:
// shown and at 0.
class LinkCountTest : public OverlayTest {
 protected:
  LinkCountTest() {
    engine::GameObject* go = scene->CreateObject("LinkCountPanel", &canvas->transform());
    go->AddComponent<engine::RectTransform>();
    counter = go->AddComponent<LinkCountPanel>();
    engine::GameObject* label = scene->CreateObject("Text", &go->transform());
    label->AddComponent<engine::RectTransform>();
    text = label->AddComponent<engine::Text>();
    // Differs from 1 on purpose and is set before Start(), so the checks can tell a pulse that
    // returns to the label's own scale from one that resets it to 1.
    label->transform().SetLocalScale(glm::vec3(2.0f));
    Start();
    counter->InitCount();
  }
  float Scale() const { return text->transform().localScale().x; }
  LinkCountPanel* counter = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(LinkCountTest, ATakenLinkRestartsThePulseFromTheRestScale) {
  // The argument is a change, not a total: 5, then -1 twice, gives the 3 checked below.
  counter->UpdateCount(5);
  EXPECT_EQ(text->text, "5");
  EXPECT_FLOAT_EQ(Scale(), 2.0f) << "adding links does not pulse";
  counter->UpdateCount(-1);
  // Stops about 0.083 s into the first pulse, while the label is still enlarged. A second pulse
  // that started from that size would let quick taps grow the label step by step.
  rt.RunFrames(5, 1.0f / 60.0f);
  EXPECT_GT(Scale(), 2.0f);
  counter->UpdateCount(-1);
  EXPECT_FLOAT_EQ(Scale(), 2.0f) << "the second pulse starts from the rest scale";
  EXPECT_EQ(text->text, "3");
  // Runs 7 + 1 = 8 frames, about 0.133 s, close to the peak of 1.2 times the rest scale, 2.4. The
  // tolerance is there because a frame need not land exactly on the peak.
  Seconds(0.12f);
  EXPECT_NEAR(Scale(), 2.4f, 0.05f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

// Being at 0 does not hide the counter by itself: InitCount also leaves 0 but shows it. Taking the
// last link is what hides it, and the count goes on being kept while hidden.
TEST_F(LinkCountTest, AnEmptyCounterHidesUntilTheNextLevel) {
  counter->UpdateCount(1);
  counter->UpdateCount(-1);
  EXPECT_EQ(text->text, "0");
  EXPECT_FALSE(counter->gameObject().activeSelf());
  counter->UpdateCount(4);
  EXPECT_EQ(text->text, "4");
  EXPECT_FALSE(counter->gameObject().activeSelf()) << "only a level set-up shows it again";
  counter->InitCount();
  EXPECT_TRUE(counter->gameObject().activeSelf());
  EXPECT_EQ(text->text, "0");
  EXPECT_EQ(counter->count(), 0);
}

TEST_F(OverlayTest, WinBurstsPlayAtOnceAndTheCentreOneLaterEvenWhenTimeStands) {
  engine::GameObject* go = scene->CreateObject("WinPartPanel", &canvas->transform());
  go->AddComponent<engine::RectTransform>();
  auto* panel = go->AddComponent<WinPartPanel>();
  auto* left =
      scene->CreateObject("Left", &go->transform())->AddComponent<engine::ParticleSystem>();
  auto* right =
      scene->CreateObject("Right", &go->transform())->AddComponent<engine::ParticleSystem>();
  auto* centre = scene->CreateObject("RainbowPart_Center", &go->transform())
                     ->AddComponent<engine::ParticleSystem>();
  // With automatic play off, a burst that is playing can only have been started by PlayPart.
  for (auto* p : {left, right, centre}) p->main.playOnAwake = false;
  Start();
  // The test assigns neither field: the panel sorts its child bursts itself, the two side ones
  // into the list and the centre one apart.
  ASSERT_EQ(panel->partList.size(), 2u);
  ASSERT_EQ(panel->centerPart.get(), centre);
  // Frames go on running at scale 0 but scaled time does not advance, so the centre burst's delay
  // has to count unscaled time.
  engine::Time::SetTimeScale(0.0f);
  panel->PlayPart();
  EXPECT_TRUE(left->isPlaying());
  EXPECT_TRUE(right->isPlaying());
  EXPECT_FALSE(centre->isPlaying());
  Seconds(0.5f);
  EXPECT_FALSE(centre->isPlaying());
  // Brings the total from 31 to 41 frames, so the centre burst has to start between about 0.52 s
  // and 0.68 s after PlayPart.
  Seconds(0.15f);
  EXPECT_TRUE(centre->isPlaying());
}

}  // namespace
