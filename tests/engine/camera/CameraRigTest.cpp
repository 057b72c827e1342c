// The brain over virtual cameras: which one is live, how it blends to the next, when a blend
// is reported complete, and the framing body's damping and offset.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTweens.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// A frame time that sums without rounding, so tests can name exact moments.
constexpr float kDt = 0.125f;

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::length(a - b) <= eps;
}

// Holds a main camera with a brain, whose default blend is linear and lasts one second, or eight
// frames of kDt. Finished blends are recorded with the game time at which they were reported.
class CameraRigTest : public ::testing::Test {
 protected:
  CameraRigTest() {
    rt.Install<TweenManager>();
    rt.ActivateScene(scene);
    GameObject* go = scene.CreateObject("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
    brain->onBlendCompleted.AddListener([this](VirtualCamera* v) {
      completions.push_back({Time::time(), v});
    });
  }
  // The time scale is static and would outlive this runtime, so a test that sets it to 0 would
  // otherwise freeze the tests after it.
  ~CameraRigTest() override { Time::SetTimeScale(1.0f); }

  // The camera is enabled as it is created, so the order of these calls decides ties in priority.
  VirtualCamera* MakeVirtual(const std::string& name, const glm::vec3& position, int priority) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition(position);
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    return v;
  }
  void Frames(int n, float dt = kDt) { rt.RunFrames(n, dt); }
  glm::vec3 CameraAt() const { return camera->transform().position(); }

  struct Completion {
    double time;
    VirtualCamera* camera;
  };
  Runtime rt;
  // Initialized from rt, so it must stay declared after it.
  Scene& scene = rt.CreateScene("Rig");
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  std::vector<Completion> completions;
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndTiesGoToTheLastEnabled) {
  VirtualCamera* low = MakeVirtual("Low", {1, 0, 0}, 1);
  VirtualCamera* high = MakeVirtual("High", {2, 0, 0}, 5);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  EXPECT_TRUE(Near(CameraAt(), {2, 0, 0})) << "the first live camera is cut to";
  EXPECT_TRUE(completions.empty()) << "a cut is no blend";

  low->priority = 5;  // a tie: the one enabled last stays live
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  // Switching it off and on makes it the last one enabled, which now wins the tie.
  low->SetEnabled(false);
  low->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), low);

  // An inactive object and a disabled component both take a camera out of the choice, so none is
  // left.
  low->gameObject().SetActive(false);
  high->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraRigTest, ABlendByPriorityTakesItsTimeAndIsReportedWhenItEnds) {
  VirtualCamera* main = MakeVirtual("Main", {0, 0, 0}, 1);
  VirtualCamera* other = MakeVirtual("Other", {8, 0, 0}, 1);
  main->lens.fieldOfView = 40.0f;
  other->lens.fieldOfView = 80.0f;
  // Both cameras were made with priority 1 and Other was enabled last, so Main has to be raised to
  // be live first.
  main->priority = 2;
  Frames(1);
  ASSERT_EQ(brain->ActiveVirtualCamera(), main);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

  const double start = Time::time();
  brain->defaultBlend = {CameraBlendStyle::Linear, 0.5f};
  main->priority = 1;
  other->priority = 2;
  Frames(1);  // the blend starts in this frame and advances by it
  EXPECT_EQ(brain->ActiveVirtualCamera(), other);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_TRUE(Near(CameraAt(), {2, 0, 0})) << "a quarter of the way after 0.125 of 0.5 s";
  // The lens blends along with the position: 40 + 0.25 * (80 - 40) = 50.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
  Frames(2);
  EXPECT_TRUE(Near(CameraAt(), {6, 0, 0}));
  EXPECT_TRUE(completions.empty());
  // The fourth frame completes 4 * 0.125 = 0.5 s, so the blend is reported in this frame and not
  // one later.
  Frames(1);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].camera, other);
  EXPECT_DOUBLE_EQ(completions[0].time - start, 0.5);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Near(CameraAt(), {8, 0, 0}));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
  Frames(4);
  EXPECT_EQ(completions.size(), 1u) << "reported once";
}

TEST_F(CameraRigTest, BlendStylesShapeTheWayAndACutJumps) {
  struct Case {
    CameraBlendStyle style;
    float atQuarter;  // share of the way after a quarter of the blend
  };
  // The values follow from t = 0.25. EaseIn is t squared and HardIn t cubed; the Out styles mirror
  // them, so EaseOut is 1 - 0.75 * 0.75 = 0.4375. EaseInOut is half a cosine wave, (1 - cos(45
  // degrees)) / 2 = 0.146447.
  const Case cases[] = {
      {CameraBlendStyle::Cut, 1.0f},
      {CameraBlendStyle::Linear, 0.25f},
      {CameraBlendStyle::EaseIn, 0.0625f},
      {CameraBlendStyle::EaseOut, 0.4375f},
      {CameraBlendStyle::HardIn, 0.015625f},
      {CameraBlendStyle::HardOut, 0.578125f},
      {CameraBlendStyle::EaseInOut, 0.146447f},
  };
  VirtualCamera* a = MakeVirtual("A", {0, 0, 0}, 2);
  VirtualCamera* b = MakeVirtual("B", {0, 0, 0}, 1);
  for (const Case& c : cases) {
    a->priority = 2;
    b->priority = 1;
    // Cuts back to A, so that a round starts without any blend left from the one before.
    brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    Frames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), a);
    a->transform().SetPosition({0, 0, 0});
    b->transform().SetPosition({16, 0, 0});
    brain->defaultBlend = {c.style, 0.5f};
    b->priority = 3;
    // One frame of 0.125 s is a quarter of the 0.5 s blend; the four frames further down carry it
    // past its end.
    Frames(1);
    EXPECT_NEAR(CameraAt().x / 16.0f, c.atQuarter, 1e-4f) << static_cast<int>(c.style);
    Frames(4);
    EXPECT_TRUE(Near(CameraAt(), {16, 0, 0}));
  }
}

TEST_F(CameraRigTest, ABlendInterruptedByAnotherStartsWhereTheCameraIs) {
  MakeVirtual("A", {0, 0, 0}, 3);
  VirtualCamera* b = MakeVirtual("B", {8, 0, 0}, 1);
  VirtualCamera* c = MakeVirtual("C", {0, 8, 0}, 1);
  Frames(1);
  b->priority = 4;
  Frames(4);  // halfway to B
  ASSERT_TRUE(Near(CameraAt(), {4, 0, 0}));
  c->priority = 5;
  Frames(1);
  EXPECT_TRUE(Near(CameraAt(), {3.5f, 1, 0})) << "an eighth of the way from (4,0,0) to C";
  Frames(7);
  // The blend to B was cut off and is never reported; the only completion is the one for C, after
  // 1 + 7 frames.
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].camera, c);
}

TEST_F(CameraRigTest, ACameraBackFromNothingBlendsFromWhereTheCameraWasLeft) {
  VirtualCamera* v = MakeVirtual("V", {0, 0, 0}, 1);
  Frames(1);
  v->SetEnabled(false);
  camera->transform().SetPosition({8, 0, 0});  // moved by hand while no camera was live
  Frames(1);
  EXPECT_TRUE(Near(CameraAt(), {8, 0, 0})) << "no live camera: the brain leaves it alone";
  v->SetEnabled(true);
  // Four frames are half of the one-second blend, so the camera is halfway between 8, where it was
  // left, and 0.
  Frames(4);
  EXPECT_TRUE(Near(CameraAt(), {4, 0, 0}));
}

TEST_F(CameraRigTest, TheBlendClockFollowsTheTimeScaleUnlessTold) {
  MakeVirtual("A", {0, 0, 0}, 2);
  VirtualCamera* b = MakeVirtual("B", {8, 0, 0}, 1);
  Frames(1);
  b->priority = 3;
  // The blend begins in a frozen game: its clock stands still, so the camera stays at A for all
  // four frames.
  Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_TRUE(Near(CameraAt(), {0, 0, 0}));
  // The same blend goes on from its start with unscaled time, and 4 * 0.125 s brings it halfway to
  // 8.
  brain->ignoreTimeScale = true;
  Frames(4);
  EXPECT_TRUE(Near(CameraAt(), {4, 0, 0}));
}

TEST_F(CameraRigTest, TheFramingBodyFollowsWithItsOffsetAndDampingPerAxis) {
  GameObject* target = scene.CreateObject("Target");
  VirtualCamera* v = MakeVirtual("V", {0, 0, 0}, 1);
  auto* body = v->gameObject().AddComponent<FramingTransposer>();
  body->cameraDistance = 10.0f;
  body->trackedObjectOffset = {0, 1, 0};
  body->xDamping = 0.0f;
  body->yDamping = 0.0f;
  body->zDamping = 1.0f;
  v->SetFollow(&target->transform());
  EXPECT_EQ(v->body(), body);

  Frames(1);
  // The target at the origin plus the offset gives (0, 1, 0), and the camera stands 10 units
  // behind that along its view direction, which is +z.
  EXPECT_TRUE(Near(CameraAt(), {0, 1, -10})) << "the first placement jumps to the target";
  target->transform().SetPosition({4, 0, 6});
  Frames(1);
  const glm::vec3 at = CameraAt();
  EXPECT_NEAR(at.x, 4.0f, 1e-4f) << "no damping: at once";
  EXPECT_NEAR(at.y, 1.0f, 1e-4f);
  // The goal on this axis moves from -10 to 6 - 10 = -4, a way of 6, of which one frame covers the
  // damped share.
  EXPECT_NEAR(at.z, -10.0f + 6.0f * FramingTransposer::DampFraction(1.0f, kDt), 1e-4f);
  Frames(7);  // one second of damping covers 99% of the way
  // After eight frames 1% of the 6 units is still missing, so the camera is 0.06 short of -4.
  EXPECT_NEAR(CameraAt().z, -4.0f - 0.06f, 1e-3f);

  // The damping runs along the camera's own axes: turned to look down, its z is world -y.
  v->transform().SetEulerAngles({90, 0, 0});
  // Makes the next placement jump again. Without it the damping would still be on its way when the
  // position is checked.
  v->InvalidatePreviousState();
  Frames(1);
  // Looking down, the camera stands above the tracked point: 0 + 1 for the offset, which is not
  // turned with the camera, and 10 for the distance give y = 11.
  EXPECT_TRUE(Near(CameraAt(), {4, 11, 6}));
  target->transform().SetPosition({4, -8, 6});
  Frames(1);
  // yDamping is 0, yet the move is damped, because world y now lies on the camera's z axis.
  EXPECT_NEAR(CameraAt().y, 11.0f - 8.0f * FramingTransposer::DampFraction(1.0f, kDt), 1e-3f);
}

TEST_F(CameraRigTest, LensTweensReachTheCameraThroughTheBrain) {
  VirtualCamera* v = MakeVirtual("V", {0, 0, 0}, 1);
  v->lens.fieldOfView = 60.0f;
  auto* body = v->gameObject().AddComponent<FramingTransposer>();
  Frames(1);
  DOFieldOfView(*v, 30.0f, 0.5f).SetEase(Ease::Linear);
  DONearClipPlane(*v, -3.0f, 0.5f).SetEase(Ease::Linear);
  DOTrackedObjectOffset(*body, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Frames(2);
  // After two frames, 0.25 of 0.5 s, the linear tween is halfway from 60 to 30. The value is read
  // from the real camera, so it has passed through the brain.
  EXPECT_NEAR(camera->fieldOfView, 45.0f, 1e-3f);
  Frames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, -3.0f);
  EXPECT_TRUE(Near(body->trackedObjectOffset, {2, 0, 0}));

  DOFieldOfView(*v, 90.0f, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(v));
  scene.Destroy(&v->gameObject());
  // These frames cover 0.25 s of a one-second tween, so it can only be gone because its camera was
  // destroyed.
  Frames(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0) << "a lens tween dies with its camera";
}

TEST_F(CameraRigTest, ACameraThatNoBrainDrivesTweensItsOwnLens) {
  // There is no virtual camera in this test, so the brain writes nothing to the lens and the
  // tween's value stays. Two frames are exactly its 0.25 s.
  DOFieldOfView(*camera, 20.0f, 0.25f);
  Frames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
}

}  // namespace
