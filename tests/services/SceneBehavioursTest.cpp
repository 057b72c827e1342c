// The small scene behaviours, each on a few objects of its own: the jumping button, the stars,
// the off-screen arrow, the pointer follower, the walking hand, spinners and billboards, the
// hand IK, the trail colouring, the animator wrappers and clip events, and the parent fitter.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/services/RegisterFloors.h"
#include "frame/UIManager.h"
#include "services/AnimatorController.h"
#include "services/BaseRotation.h"
#include "services/DrawMove.h"
#include "services/IK.h"
#include "services/LookAtCamera.h"
#include "services/ObjLookAtCamera.h"
#include "services/ParentFitter.h"
#include "services/PlayerAniCon.h"
#include "services/RandomMove.h"
#include "services/Star.h"
#include "services/TrailRender.h"
#include "services/UIArrow.h"
#include "services/UICameraController.h"
#include "services/UIFollowMouse.h"
#include "services/UIJumpCtrl.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;

// One eighth is exact in binary, so frame times add up without rounding: 8 frames are exactly 1 s.
// The frame counts in the tests below rely on this.
constexpr float kDt = 0.125f;

// Measures the distance between the points, not each axis on its own, so eps is shared by all
// three components.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::length(a - b) <= eps;
}

// Members are built before the constructor body runs, so the runtime and the scene exist by the
// time the systems are installed and the scene is activated.
class SceneBehavioursTest : public ::testing::Test {
 protected:
  SceneBehavioursTest() {
    engine::EngineSystems::InstallWithoutPlatform();
    // Half of this size, (270, 480), is the screen centre that the pointer test expects to read as
    // position zero.
    engine::Screen::SetSize(540, 960);
    test_support::RegisterFloorsThroughServices();
    rt.ActivateScene(scene);
  }
  // Puts the time scale back to normal whatever the test did. The runtime still exists at this
  // point, since members are destroyed after the destructor body.
  ~SceneBehavioursTest() override { engine::Time::SetTimeScale(1.0f); }
  void Frames(int n, float dt = kDt) { rt.RunFrames(n, dt); }
  // A null parent makes a root object. The object is active on return, so a test that needs
  // settings in place before its component wakes must switch it off first.
  GameObject* Ui(const std::string& name, GameObject* parent, glm::vec2 size = {100, 100}) {
    GameObject* go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return go;
  }
  engine::Camera* MainCamera(const glm::vec3& at = {0, 0, -10}) {
    GameObject* go = scene.CreateObject("Main Camera");
    // The tag marks this camera as the main one for code that looks it up instead of being handed
    // a pointer.
    go->SetTag("MainCamera");
    go->transform().SetPosition(at);
    return go->AddComponent<engine::Camera>();
  }

  // Must stay declared above scene, whose initialiser calls it. Members are initialised in the
  // order they are declared.
  engine::Runtime rt;
  engine::Scene& scene = rt.CreateScene("Behaviours");
};

TEST_F(SceneBehavioursTest, TheJumpingButtonPopsInThenJumpsEveryTwoSeconds) {
  GameObject* button = Ui("Button", nullptr);
  auto* jump = button->AddComponent<UIJumpCtrl>();
  // The scale is zero as soon as the component is added, before any frame, so the button does not
  // flash at full size.
  EXPECT_EQ(button->transform().localScale(), glm::vec3(0.0f)) << "shown from nothing";
  EXPECT_FLOAT_EQ(jump->interval, 2.0f);
  EXPECT_TRUE(jump->isEnabled);
  // Frames of 1/40 s: the punches swing four times a second, so eighths would only see the
  // moments they pass through the rest position.
  constexpr float dt = 0.025f;
  // 20 frames of 0.025 s make 0.5 s. The later windows add to this: 40 frames reach 1.5 s, 20 more
  // reach 2 s, and the last 40 reach 3 s.
  Frames(20, dt);
  EXPECT_TRUE(Near(button->transform().localScale(), glm::vec3(1.0f))) << "popped in by 0.5 s";
  // The first jump follows the pop; its punch lifts the button and settles within a second.
  auto highestOver = [&](int frames) {
    float highest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      Frames(1, dt);
      highest = std::max(highest, button->transform().localPosition().y);
    }
    return highest;
  };
  EXPECT_GT(highestOver(40), 1.0f);
  EXPECT_NEAR(button->transform().localPosition().y, 0.0f, 1e-3f);
  EXPECT_LT(highestOver(20), 1e-3f) << "at rest until the timer's tick at 2 s";
  EXPECT_GT(highestOver(40), 1.0f) << "the tick jumps it again";
  // Destroyed while tweens may still be held for reuse. A tween left running would go on writing
  // to a transform that no longer exists.
  scene.Destroy(button);
  Frames(1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "the kept punches go with the button";
}

TEST_F(SceneBehavioursTest, StarsStartDimAndLightOneAfterAnother) {
  GameObject* row = Ui("Stars", nullptr);
  row->AddComponent<engine::Image>();  // the row's own frame is not a star
  std::vector<engine::ParticleSystem*> bursts;
  for (int i = 0; i < 3; ++i) {
    GameObject* star = Ui("Star" + std::to_string(i), nullptr);
    // Kept off while it is put together, so that playOnAwake is already false when the particle
    // system wakes. Otherwise the burst could play before ShowStar asks for it.
    star->SetActive(false);
    star->transform().SetParent(&row->transform());
    star->AddComponent<engine::Image>();
    GameObject* burst = scene.CreateObject("Burst", &star->transform());
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    bursts.push_back(ps);
    star->SetActive(true);
  }
  // Switched off so that Star wakes on the activation below, with the row and its three children
  // complete.
  row->SetActive(false);
  auto* stars = row->AddComponent<Star>();
  row->SetActive(true);
  ASSERT_EQ(stars->stars.size(), 3u);
  ASSERT_EQ(stars->starParts.size(), 3u);
  // The two lists must line up by index, because star i is lit together with burst i.
  EXPECT_EQ(stars->starParts[1].get(), bursts[1]);
  Frames(1);
  const glm::vec4 dim(0.8f, 0.8f, 0.8f, 0.5f), lit(1.0f);
  for (const auto& s : stars->stars) EXPECT_EQ(s->color, dim);

  stars->ShowStar(2);
  EXPECT_TRUE(bursts[0]->isPlaying()) << "the first burst at once";
  // Times after ShowStar(2): at 0.75 s one star is lit, 8 more frames reach 1.75 s with two lit,
  // and 12 more reach 3.25 s with the third still dim.
  Frames(6);  // 0.75 s
  EXPECT_EQ(stars->stars[0]->color, lit);
  EXPECT_EQ(stars->stars[1]->color, dim);
  Frames(8);
  EXPECT_TRUE(bursts[1]->isPlaying());
  EXPECT_EQ(stars->stars[1]->color, lit);
  Frames(12);
  EXPECT_EQ(stars->stars[2]->color, dim) << "only the first two";
  EXPECT_FALSE(bursts[2]->isPlaying());

  // The count is limited to the three stars. 30 frames give 3.75 s, enough for the third to light.
  stars->ShowStar(7);  // more than there are: all of them, no further
  Frames(30);
  EXPECT_EQ(stars->stars[2]->color, lit);
}

TEST_F(SceneBehavioursTest, TheArrowSitsOnTheTargetInViewElseOnTheCanvasEdge) {
  test_support::LogTap quiet;  // the bare UIManager misses the game's panels on its first frame
  engine::Camera* main = MainCamera({0, 0, -10});
  GameObject* canvasGo = Ui("Canvas", nullptr, {1080, 1920});
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvasGo->AddComponent<UIManager>();
  // Gives the canvas its real rectangle now, before Init takes the corner points from it.
  canvas->UpdateRootPlacement();
  GameObject* uiCamGo = scene.CreateObject("UICamera");
  uiCamGo->AddComponent<engine::Camera>();
  uiCamGo->AddComponent<UICameraController>();
  UICameraController::Instance()->UICamera.reset(
      nullptr);  // an overlay canvas: screen points as they are
  GameObject* arrowGo = Ui("Arrow", canvasGo, {40, 40});
  arrowGo->AddComponent<engine::Image>();
  auto* arrow = arrowGo->AddComponent<UIArrow>();
  GameObject* player = scene.CreateObject("Player");
  GameObject* target = scene.CreateObject("Target");
  // The player is set before Init, and the arrow's direction is later measured from it to the
  // target.
  arrow->player.reset(player);
  arrow->Init(&target->transform());
  ASSERT_TRUE(arrow->isInit);
  ASSERT_EQ(arrow->points.size(), 4u);
  // The half size is read from the placed canvas, not worked out from the 1080 by 1920 passed
  // above. Corner 0 is the bottom left and corner 2 the top right.
  const glm::vec2 half = canvas->rectTransform()->rect().size() * 0.5f;
  EXPECT_TRUE(Near(arrow->points[0], {-half.x, -half.y, 0}));
  EXPECT_TRUE(Near(arrow->points[2], {half.x, half.y, 0}));

  // Turns the arrow's world position into canvas units, the same space as the corner points, so
  // that canvas scale and placement drop out of the comparison.
  auto arrowLocal = [&] {
    return canvasGo->transform().InverseTransformPoint(arrowGo->transform().position());
  };
  // Works out the expected place separately: world to screen through the main camera, then screen
  // to canvas. The null camera matches the overlay canvas set up above.
  auto localOf = [&](const glm::vec3& world) {
    glm::vec2 p;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *canvas->rectTransform(), main->WorldToScreenPoint(world), nullptr, p);
    return glm::vec3(p, 0.0f);
  };
  target->transform().SetPosition({1, 2, 0});
  Frames(1);
  EXPECT_TRUE(Near(arrowLocal(), localOf({1, 2, 0}), 0.5f)) << "in view: on the target";
  // Pointing from the player up at the target: the arrow's down axis along target - player.
  const glm::vec3 down = arrowGo->transform().rotation() * glm::vec3(0, -1, 0);
  // The player was left at the origin, so its canvas position is that of (0, 0, 0). The direction
  // is in canvas space and is rotated into world space below to be compared with the arrow's down
  // axis.
  const glm::vec3 along = glm::normalize(localOf({1, 2, 0}) - localOf({0, 0, 0}));
  EXPECT_TRUE(Near(canvasGo->transform().rotation() * along, down, 1e-3f));

  // The target is level with the view centre, so the line towards it leaves the canvas at half the
  // width and height 0.
  target->transform().SetPosition({100, 0, 0});  // far off to the right
  Frames(1);
  EXPECT_NEAR(arrowLocal().x, half.x, 0.5f) << "on the right edge";
  EXPECT_NEAR(arrowLocal().y, 0.0f, 0.5f);

  // The camera is at z -10, so the target's depth is -10. Dividing by a negative depth mirrors a
  // point through the centre, and without a correction this target above the camera would send the
  // arrow to the bottom edge.
  target->transform().SetPosition({0, 50, -20});  // behind the camera, above it
  Frames(1);
  EXPECT_NEAR(arrowLocal().y, half.y, 0.5f) << "brought in front, it still points up";
}

TEST_F(SceneBehavioursTest, ThePointerFollowerTracksThePointerAndPulsesOnAPress) {
  GameObject* screenUi = Ui("ScreenUIManager", nullptr, {1080, 1920});
  auto* canvas = screenUi->AddComponent<engine::Canvas>();
  canvas->UpdateRootPlacement();
  GameObject* hidden = Ui("Off", screenUi);
  hidden->SetActive(false);
  // Left at its defaults, so the follower counts as switched off when it wakes and turns its own
  // object off during the activation below.
  hidden->AddComponent<UIFollowMouse>();
  hidden->SetActive(true);
  EXPECT_FALSE(hidden->activeSelf()) << "switched off, it hides itself";

  GameObject* cursor = Ui("Cursor", screenUi);
  cursor->SetActive(false);
  auto* follow = cursor->AddComponent<UIFollowMouse>();
  // Must be set before the object is activated, or the follower would hide itself like the one
  // above.
  follow->isEnable = true;
  follow->offest = {0.5f, 0.5f, 0.0f};
  cursor->SetActive(true);
  Frames(1);
  ASSERT_EQ(follow->canvas.get(), canvas);
  // (270, 480) is the middle of the 540 by 960 screen, which is position (0, 0) for the cursor.
  engine::Input::QueuePointer({engine::PointerPhase::Down, {270, 480}});
  // A short frame catches the pulse on its way out. After four more of them, 0.125 s in all, it
  // has to be back at full rest.
  Frames(1, 0.025f);
  EXPECT_TRUE(Near(glm::vec3(follow->rectTransform->anchoredPosition(), 0), {0, 0, 0}, 0.5f));
  EXPECT_GT(cursor->transform().localScale().x, 1.0f) << "pulsing out";
  // Measured from the screen centre, (540, 960) becomes (270, 480).
  engine::Input::QueuePointer({engine::PointerPhase::Move, {540, 960}});
  Frames(4, 0.025f);
  EXPECT_TRUE(Near(glm::vec3(follow->rectTransform->anchoredPosition(), 0), {270, 480, 0}, 0.5f))
      << "the top-right corner of the screen";
  EXPECT_TRUE(Near(cursor->transform().localScale(), glm::vec3(1.0f))) << "and back";
}

TEST_F(SceneBehavioursTest, TheDemonstrationHandWalksItsPointsUntilAPress) {
  GameObject* demo = Ui("Demo", nullptr);
  // The object stays off until the hand, the points and the settings are in place, because the
  // component collects its children when it wakes.
  demo->SetActive(false);
  GameObject* hand = Ui("Hand", demo);
  const glm::vec2 points[] = {{0, 0}, {100, 0}, {100, 100}};
  // The three points share one name, and the hand beside them must not be counted as a point.
  for (const glm::vec2& p : points)
    Ui("Pos", demo)->GetComponent<engine::RectTransform>()->SetAnchoredPosition(p);
  auto* walk = demo->AddComponent<DrawMove>();
  walk->moveSpeed = 1.0f;
  walk->isPingPong = true;
  demo->SetActive(true);
  ASSERT_EQ(walk->hand.get(), &hand->transform());
  ASSERT_EQ(walk->posTranList.size(), 3u);
  // The transforms are found on activation, but their positions are checked after one frame, hence
  // the two separate size checks.
  Frames(1);
  ASSERT_EQ(walk->posList.size(), 3u);
  EXPECT_EQ(walk->posList[1], glm::vec3(100, 0, 0));
  // With the frame above this makes 8 frames, or 1 s. The path is 100 across and 100 up, 200 units
  // in all, and at moveSpeed 1 it takes that one second.
  Frames(7);  // one pass: at the last point
  EXPECT_TRUE(Near(hand->transform().localPosition(), {100, 100, 0}, 1.0f));
  // Half a second covers 100 units of the way back, which ends at the corner (100, 0).
  Frames(4);  // ping-pong: half way back
  EXPECT_TRUE(Near(hand->transform().localPosition(), {100, 0, 0}, 1.0f));

  // The press is far from the hand's points: a press anywhere ends the demonstration.
  engine::Input::QueuePointer({engine::PointerPhase::Down, {1, 1}});
  Frames(1);
  EXPECT_FALSE(demo->activeSelf());
  walk->Enable(true);
  EXPECT_TRUE(demo->activeSelf());
  walk->Enable(false);
  EXPECT_FALSE(demo->activeSelf());
}

TEST_F(SceneBehavioursTest, SpinnersWanderersAndBillboards) {
  engine::Camera* main = MainCamera({0, 5, -10});
  main->transform().SetEulerAngles({20, 0, 0});

  // X spins about (-1, 0, 0): the opposite way from a spin about +x.
  GameObject* spinner = scene.CreateObject("Spinner");
  auto* spin = spinner->AddComponent<BaseRotation>();
  spin->direction = DirectionEnum::X;
  spin->speed = 90.0f;
  // 50 steps of 0.02 s make 1 s, or 90 degrees, which leaves forward pointing straight up. One
  // step is 1.8 degrees and moves the tip by about 0.031, so the 0.02 tolerance would notice a
  // single missing step.
  Frames(50, 0.02f);  // one physics step a frame
  EXPECT_EQ(spin->vDir, glm::vec3(-1, 0, 0));
  const glm::vec3 forward = spinner->transform().forward();
  EXPECT_TRUE(Near(forward,
                   glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)) * glm::vec3(0, 0, 1),
                   2e-2f));
  spin->stop = true;
  Frames(10, 0.02f);
  EXPECT_TRUE(Near(spinner->transform().forward(), forward));

  GameObject* coin = scene.CreateObject("Coin");
  coin->transform().SetPosition({0, 1, 0});
  auto* bob = coin->AddComponent<BaseRotation>();
  // Stop holds back the spinning but not MoneyMove, which is started by hand below. The coin rises
  // from 1 by the 2 given here to 3, then comes back to 1.
  bob->stop = true;
  bob->offest = 2.0f;
  Frames(1);
  bob->StartCoroutine(bob->MoneyMove());
  Frames(8);  // 0.9 s up plus a frame
  EXPECT_NEAR(coin->transform().position().y, 3.0f, 1e-3f);
  Frames(8);
  EXPECT_NEAR(coin->transform().position().y, 1.0f, 1e-3f) << "and down, then again";

  GameObject* wanderer = scene.CreateObject("Wanderer");
  wanderer->transform().SetPosition({2, 0, 0});
  auto* wander = wanderer->AddComponent<RandomMove>();
  // From (2, 0, 0) to the origin is 2 units, so at speed 1 the walk takes 2 s, or 16 frames.
  wander->speed = 1.0f;
  Frames(1);
  // The object faces +x while it travels towards -x, so it moves backwards. A model used with this
  // has to be built the other way round.
  EXPECT_TRUE(Near(wanderer->transform().forward(), {1, 0, 0})) << "facing away from the point";
  Frames(16);
  EXPECT_TRUE(Near(wanderer->transform().position(), {0, 0, 0}));

  GameObject* sign = scene.CreateObject("Sign");
  auto* look = sign->AddComponent<LookAtCamera>();
  Frames(1, 0.02f);
  // The sign copies the camera's forward direction instead of pointing at the camera's position.
  EXPECT_TRUE(Near(sign->transform().forward(), main->transform().forward()));
  look->reverse = true;
  Frames(1, 0.02f);
  EXPECT_TRUE(Near(sign->transform().forward(), -main->transform().forward()));
  // Reverse is cleared at the same time, so a sign that still turned would flip back. Staying as
  // it was shows that once has stopped the turning.
  look->once = true;
  look->reverse = false;
  Frames(1, 0.02f);
  EXPECT_TRUE(Near(sign->transform().forward(), -main->transform().forward()))
      << "once: left as it was";

  GameObject* tree = scene.CreateObject("Tree");
  // From here to the camera is (0, 5, -20). Turning about y alone drops the height and leaves (0,
  // 0, -1), while None keeps the full tilted direction.
  tree->transform().SetPosition({0, 0, 10});
  auto* billboard = tree->AddComponent<ObjLookAtCamera>();
  billboard->selectXYZ = SelectXYZ::y;
  Frames(1);
  EXPECT_TRUE(Near(tree->transform().forward(), {0, 0, -1})) << "turned only about y";
  billboard->selectXYZ = SelectXYZ::None;
  Frames(1);
  EXPECT_TRUE(Near(tree->transform().forward(), glm::normalize(glm::vec3(0, 5, -20))));
}

// Sits on the same object as the animator and keeps the event names in the order they arrive,
// repeats included, so an event fired twice would show.
class Listener : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  void OnAnimationEvent(const engine::AnimationEvent& e) override {
    heard.push_back(e.functionName);
  }
  std::vector<std::string> heard;
};

engine::AnimatorController FigureController() {
  engine::AnimatorController c;
  engine::AnimationClip idle;
  idle.name = "Idle";
  idle.length = 1.0f;
  idle.loop = true;
  // Copied after loop is set, so Run loops as well and differs only in its name and its length of
  // 0.5 s.
  engine::AnimationClip run = idle;
  run.name = "Run";
  run.length = 0.5f;
  c.animationClips = {idle, run};
  c.parameters = {{"Run", engine::AnimatorParameterType::Bool, false},
                  {"Wave", engine::AnimatorParameterType::Trigger, false}};
  c.states = {{"Idle", "Idle", 1.0f}, {"Run", "Run", 1.0f}};
  // The one transition goes from Idle to Run while the Run parameter is true. Nothing leads back,
  // so the test returns to Idle by a cross-fade.
  c.transitions = {
      {"Idle", "Run", 0.0f, false, 1.0f, {{"Run", engine::AnimatorConditionMode::If}}}};
  return c;
}

TEST_F(SceneBehavioursTest, TheAnimatorWrappersAndTheHandIK) {
  GameObject* figure = scene.CreateObject("Figure");
  // Kept off until the animator, the hands and the follow object are wired, so that the wrappers
  // find everything when they wake.
  figure->SetActive(false);
  GameObject* body = scene.CreateObject("Body", &figure->transform());
  auto* animator = body->AddComponent<engine::Animator>();
  animator->SetController(FigureController());
  GameObject* leftHand = scene.CreateObject("LeftHand", &body->transform());
  GameObject* rightHand = scene.CreateObject("RightHand", &body->transform());
  animator->leftHand.reset(&leftHand->transform());
  animator->rightHand.reset(&rightHand->transform());
  auto* ik = body->AddComponent<IK>();
  GameObject* bar = scene.CreateObject("Bar");
  bar->transform().SetPosition({0, 3, 1});
  // Only the right hand is given something to follow. The left one shows what happens when the
  // follow object is empty.
  ik->rightHandFollowObj.reset(&bar->transform());
  auto* driver = figure->AddComponent<PlayerAniCon>();
  figure->SetActive(true);
  ASSERT_EQ(driver->m_Ani.get(), animator) << "the animator at or below it";
  ASSERT_EQ(ik->animator.get(), animator);

  driver->SetRun(true);
  EXPECT_TRUE(driver->GetAniBool("Run"));
  Frames(1);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Run");
  driver->AniCrossFade("Idle", 0.25f);
  EXPECT_TRUE(animator->IsInTransition());
  driver->SetTrigger("Wave");
  // No transition uses Wave, so nothing consumes the trigger and it can still be read back.
  EXPECT_TRUE(animator->GetTrigger("Wave"));

  EXPECT_TRUE(Near(rightHand->transform().position(), {0, 3, 1})) << "held to the bar";
  EXPECT_TRUE(Near(leftHand->transform().position(), {0, 0, 0}))
      << "no follow object: where it was";
  // With the IK off, the next frame puts the hand back in its own pose: the hold is applied afresh
  // each frame and leaves nothing behind.
  ik->isIK = false;
  Frames(1);
  EXPECT_TRUE(Near(rightHand->transform().position(), {0, 0, 0})) << "let go";

  GameObject* bare = scene.CreateObject("Bare");
  auto* lonely = bare->AddComponent<PlayerAniCon>();
  test_support::LogTap log;
  lonely->SetRun(true);
  EXPECT_FALSE(lonely->GetAniBool("Run"));
  // One error for SetRun and one for GetAniBool, which also returns false as its answer.
  EXPECT_EQ(log.Errors().size(), 2u) << "no animator is said, not crashed on";
}

TEST_F(SceneBehavioursTest, ClipEventsAreAddedOncePerMessageAndCanComeBackAfterAClear) {
  GameObject* figure = scene.CreateObject("Figure");
  auto* listener = figure->AddComponent<Listener>();
  auto* animator = figure->AddComponent<engine::Animator>();
  animator->SetController(FigureController());
  // This is the animator's own clip, not a copy, so events added through the wrapper show up here
  // and fire while it plays.
  engine::AnimationClip* idle = AnimatorController::GetAnimationClip(animator, "Idle");
  ASSERT_NE(idle, nullptr);
  // The dictionary is static and outlives a test, so it is emptied before use and again at the
  // end.
  AnimatorController::aniEvent_Dic.clear();

  const AniEventMessage step(0.5f, "Step");
  EXPECT_TRUE(AnimatorController::AddAnimationEventToDic(idle, step));
  EXPECT_FALSE(AnimatorController::AddAnimationEventToDic(idle, step)) << "the same message twice";
  // The direct calls above noted the message without adding an event to the clip. Left in the
  // dictionary, that note would make the next call look like a repeat and the clip would get no
  // event.
  AnimatorController::aniEvent_Dic.clear();

  AnimatorController::AddAnimatorEvent(animator, "Idle", step);
  AnimatorController::AddAnimatorEvent(animator, "Idle", step);
  EXPECT_EQ(idle->events().size(), 1u) << "the second adds no event";
  // 8 frames make 1 s, one full pass of Idle, so the event at 0.5 s is heard once.
  Frames(8);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Step"});

  {
    test_support::LogTap log;
    AnimatorController::AddAnimatorEvent(animator, "Fly", step);
    // Run lasts 0.5 s, so an event at 0.75 s could not fire. It is refused with an error.
    AnimatorController::AddAnimatorEvent(animator, "Run", AniEventMessage(0.75f, "Late"));
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "The clip is null!!!");
    EXPECT_EQ(errors[1], "传入的时间比AnimationClip的动画时间长");
    bool named = false;
    // The line with the clip's name and length is looked for among messages of every level,
    // because the error count above leaves no room for it as a third error.
    for (const auto& [level, line] : log.lines)
      named = named || line == "Run---------Time:  0.500000";
    EXPECT_TRUE(named);
  }

  // Has to forget the noted messages as well as the clip's events. Otherwise adding the same step
  // again below would be refused as a repeat.
  AnimatorController::ClearAllClipEvent(animator, nullptr);
  EXPECT_TRUE(idle->events().empty());
  AnimatorController::AddAnimatorEvent(animator, "Idle", step);
  EXPECT_EQ(idle->events().size(), 1u) << "a cleared clip takes its event again";
  AnimatorController::ClearClipEvent(idle);
  EXPECT_TRUE(idle->events().empty());
  AnimatorController::aniEvent_Dic.clear();
}

TEST_F(SceneBehavioursTest, TheTrailColouringSetsItsGradientAndMaterial) {
  MainCamera();
  GameObject* comet = scene.CreateObject("Comet");
  comet->SetActive(false);
  // Added before the trail on purpose: it wakes first and must still find a trail that has not
  // woken yet.
  auto* colouring = comet->AddComponent<TrailRender>();
  auto* trail = comet->AddComponent<engine::TrailRenderer>();
  colouring->startColor = {1, 0, 0, 1};
  colouring->endColor = {0, 0, 1, 1};
  comet->SetActive(true);  // the colouring wakes before the trail it colours
  ASSERT_EQ(colouring->tr.get(), trail);
  ASSERT_NE(trail->sharedMaterial(), nullptr);
  EXPECT_EQ(trail->sharedMaterial()->shader, "Sprites/Default");
  // The test adds no mesh renderer itself, yet one must be there and must share the trail's
  // material object, not hold an equal copy.
  EXPECT_EQ(comet->GetComponent<engine::MeshRenderer>()->sharedMaterial(), trail->sharedMaterial());
  EXPECT_TRUE(Near(glm::vec3(trail->colorGradient.Evaluate(0.0f)), {1, 0, 0}));
  EXPECT_FLOAT_EQ(trail->colorGradient.Evaluate(0.0f).a, 1.0f);
  // The end colour was given with alpha 1, but the gradient still ends at 0: the trail fades out
  // along its length whatever alpha is passed.
  EXPECT_FLOAT_EQ(trail->colorGradient.Evaluate(1.0f).a, 0.0f);
  colouring->EndColor({0, 1, 0, 1});
  EXPECT_TRUE(Near(glm::vec3(trail->colorGradient.Evaluate(1.0f)), {0, 1, 0}));
  colouring->StartColor({1, 1, 1, 1});
  EXPECT_TRUE(Near(glm::vec3(trail->colorGradient.Evaluate(0.0f)), {1, 1, 1}));
}

TEST_F(SceneBehavioursTest, TheParentFitterCoversItsParent) {
  GameObject* parent = Ui("Parent", nullptr, {400, 200});
  GameObject* child = Ui("Child", parent, {200, 100});
  child->AddComponent<ParentFitter>();
  Frames(1);
  // 400 / 200 and 200 / 100 both give 2. Each axis is fitted separately and z stays 1.
  EXPECT_EQ(child->transform().localScale(), glm::vec3(2, 2, 1));
  child->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
  // No frame is run in between, so the resize itself triggers the refit. The width now gives 400 /
  // 100 = 4, and the picture is stretched rather than kept in proportion.
  EXPECT_EQ(child->transform().localScale(), glm::vec3(4, 2, 1)) << "refitted as it is resized";
  // A width of 0 would mean dividing by zero, so the fitter skips it and the last good scale
  // stays.
  child->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 100});
  Frames(1);
  EXPECT_EQ(child->transform().localScale(), glm::vec3(4, 2, 1)) << "a zero width is left alone";

  GameObject* loose = scene.CreateObject("Loose");
  loose->AddComponent<engine::RectTransform>();
  loose->AddComponent<ParentFitter>();
  Frames(1);
  EXPECT_EQ(loose->transform().localScale(), glm::vec3(1)) << "no parent rectangle: nothing";
}

}  // namespace
