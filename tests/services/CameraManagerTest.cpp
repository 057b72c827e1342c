// The camera services over the engine's rig: cuts by priority and their completion, lens and
// offset cuts, the haul-back and what it puts back, missing roles; the main camera's pan; the
// UI camera's conversions and drop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSettings.h"
#include "tests/support/services/RegisterFloors.h"
#include "frame/LPoolManager.h"
#include "frame/Pool.h"
#include "services/CameraManager.h"
#include "services/MainCameraController.h"
#include "services/PlayerController.h"
#include "services/UICameraController.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::CameraBlendStyle;
using engine::GameObject;
using engine::VirtualCamera;

// An eighth of a second is exact in binary, so frame times add up without rounding: four frames
// are exactly 0.5 s, which the comparisons of doubles below rely on.
constexpr float kDt = 0.125f;
// The exact text logged when a role has no camera registered; the test for missing roles compares
// the whole message.
constexpr const char* kMissingKey = "字典中不存在该Key值";

// Compares the distance between the points, not each coordinate, with room for the rounding of
// blends and tweens.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::length(a - b) <= eps;
}

class CameraServicesTest : public ::testing::Test {
 protected:
  CameraServicesTest() {
    engine::EngineSystems::InstallWithoutPlatform();
    engine::Screen::SetSize(540, 960);
    // The scene is activated while still empty, so every object added from here on joins a running
    // scene.
    rt.ActivateScene(scene);
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<engine::Camera>();
    brain = cam->AddComponent<engine::CameraBrain>();
    // With a cut as the default blend the camera stands on its virtual camera after one frame, and
    // no blend is under way when a test begins.
    brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    // Notes the engine time of each finished blend, so a test can check both how many there were
    // and when they ended.
    brain->onBlendCompleted.AddListener([this](VirtualCamera*) { blendDoneAt.push_back(Time()); });
    main = MakeVirtual("CM Main", {0, 10, -10});
    assistant = MakeVirtual("CM Assistant", {20, 10, -10});
    manager = scene.CreateObject("CameraManager")->AddComponent<CameraManager>();
    manager->AddCamera(CameraType::MainCamera, main);
    manager->AddCamera(CameraType::AssistantCamera, assistant);
    // The higher priority is the one shown: the main camera starts live, and a cut to another role
    // swaps these two numbers.
    main->priority = 2;
    assistant->priority = 1;
    // Lets the brain place the camera on the main virtual camera before a test reads its position.
    Frames(1);
  }
  // The default ease is global to the tween engine and one test changes it, so it is put back here
  // even when that test fails halfway.
  ~CameraServicesTest() override { engine::TweenSettings::defaultEase = engine::Ease::OutQuad; }

  // Without a follow target the virtual camera stays where it is put, which gives blends known end
  // points. The transposer is what body() returns; offset cuts and the haul-back work on it.
  VirtualCamera* MakeVirtual(const std::string& name, const glm::vec3& at) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition(at);
    auto* v = go->AddComponent<VirtualCamera>();
    go->AddComponent<engine::FramingTransposer>();
    return v;
  }
  void Frames(int n) { rt.RunFrames(n, kDt); }
  double Time() const { return engine::Time::time(); }
  glm::vec3 CameraAt() const { return camera->transform().position(); }

  engine::Runtime rt;
  // Built from the runtime in its initializer, so it has to be declared after it.
  engine::Scene& scene = rt.CreateScene("Cameras");
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  VirtualCamera* main = nullptr;
  VirtualCamera* assistant = nullptr;
  CameraManager* manager = nullptr;
  std::vector<double> blendDoneAt;
};

TEST_F(CameraServicesTest, ACutBlendsByPriorityAndCompletesAfterItsTime) {
  ASSERT_EQ(manager->cinemaBrain.get(), brain);
  ASSERT_EQ(manager->mainCamera.get(), camera);
  ASSERT_TRUE(Near(CameraAt(), {0, 10, -10}));
  std::vector<std::string> calls;
  const double start = Time();
  double doneAt = -1;
  // The cut sets three things at once: the priorities, the brain's default blend and a timer of
  // its own for the completion callback.
  manager->CutCinemaCamera(
      CameraType::AssistantCamera, 0.5f, CameraBlendStyle::Linear,
      [&] { calls.push_back("start"); },
      [&] {
        calls.push_back("done");
        doneAt = Time();
      });
  EXPECT_EQ(calls, std::vector<std::string>{"start"}) << "the start action runs at once";
  EXPECT_EQ(assistant->priority, 2);
  EXPECT_EQ(main->priority, 1);
  EXPECT_EQ(brain->defaultBlend.style, CameraBlendStyle::Linear);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5f);
  Frames(2);
  // The x values run from 0 to 20, so a linear blend shows 10 after 0.25 s of 0.5 s.
  EXPECT_TRUE(Near(CameraAt(), {10, 10, -10})) << "halfway after a quarter second";
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
  EXPECT_DOUBLE_EQ(doneAt - start, 0.5);
  // Exactly one: the cut that placed the camera during setup was not reported as a blend.
  ASSERT_EQ(blendDoneAt.size(), 1u);
  EXPECT_DOUBLE_EQ(blendDoneAt[0] - start, 0.5);
  EXPECT_TRUE(Near(CameraAt(), {20, 10, -10}));

  // Back to the main camera: the completion runs on its own clock, however the blend goes.
  manager->CutCinemaCamera(CameraType::MainCamera, 0.25f, CameraBlendStyle::EaseInOut, nullptr,
                           [&] { calls.push_back("back"); });
  // Switched off in the middle of the cut, to show that the callback does not depend on the blend
  // finishing: it still comes after two frames, 0.25 s.
  main->gameObject().SetActive(false);  // the blend has nowhere to go
  Frames(2);
  EXPECT_EQ(calls.back(), "back");
}

TEST_F(CameraServicesTest, LensAndOffsetCutsTweenTheCurrentCameraThenCallBack) {
  int fov = 0, offset = 0, both = 0, clip = 0;
  // The overload follows from the arguments: a plain number is a field of view, a vector is a
  // tracked offset, and both together run two tweens.
  manager->CutCinemaCamera(CameraType::MainCamera, 30.0f, 0.5f, [&] { ++fov; });
  EXPECT_EQ(manager->CurrentCamera(), main);
  EXPECT_EQ(manager->framingTransposer.get(), main->body());
  Frames(2);
  EXPECT_NEAR(main->lens.fieldOfView, 45.0f, 1e-3f) << "linear from 60 to 30";
  EXPECT_NEAR(camera->fieldOfView, 45.0f, 1e-3f) << "the brain shows the lens";
  Frames(2);
  EXPECT_EQ(fov, 1);

  manager->CutCinemaCamera(CameraType::AssistantCamera, glm::vec3(0, 2, 0), 0.5f,
                           [&] { ++offset; });
  EXPECT_EQ(manager->CurrentCamera(), assistant);
  Frames(2);
  // Half of the way from no offset to 2 on the y axis.
  EXPECT_TRUE(Near(assistant->body()->trackedObjectOffset, {0, 1, 0}));
  Frames(2);
  EXPECT_EQ(offset, 1);

  manager->CutCinemaCamera(CameraType::MainCamera, glm::vec3(1, 0, 0), 50.0f, 0.5f,
                           [&] { ++both; });
  Frames(4);
  // The combined cut hands the same callback to the offset tween and to the view tween, so a
  // caller that must act once has to count.
  EXPECT_EQ(both, 2) << "one call per tween";
  EXPECT_TRUE(Near(main->body()->trackedObjectOffset, {1, 0, 0}));
  EXPECT_FLOAT_EQ(main->lens.fieldOfView, 50.0f);

  // The clip plane cut names no ease and takes the global one, unlike the view cut above, which
  // was linear without this. A linear default makes the halfway value easy to state: (0.3 - 3) / 2
  // = -1.35.
  engine::TweenSettings::defaultEase = engine::Ease::Linear;
  manager->CutCameraClipPlane(CameraType::MainCamera, -3.0f, 0.5f, [&] { ++clip; });
  Frames(2);
  EXPECT_NEAR(main->lens.nearClipPlane, (0.3f - 3.0f) / 2, 1e-3f) << "the default ease";
  Frames(2);
  EXPECT_EQ(clip, 1);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, -3.0f);
}

TEST_F(CameraServicesTest, AMissingRoleLogsTheKeyAndStillAnswersItsCallers) {
  manager->RemoveCamera(CameraType::AssistantCamera);
  EXPECT_FALSE(manager->DicIsHasCamera(CameraType::AssistantCamera));
  EXPECT_EQ(manager->GetCamera(CameraType::AssistantCamera), nullptr);
  EXPECT_TRUE(manager->DicIsHasCamera(CameraType::MainCamera));
  const CameraType none = CameraType::AssistantCamera;
  struct Case {
    const char* name;
    std::function<void(const CameraManager::Action&)> call;
    // How often the callback must run although the role is missing. The blend cut gets it twice,
    // as start and as end; the offset and view cut would have run two tweens; the follow call
    // takes none.
    int callbacks;
  };
  GameObject* target = scene.CreateObject("Target");
  const Case cases[] = {
      {"blend cut",
       [&](const CameraManager::Action& cb) {
         manager->CutCinemaCamera(none, 0.5f, CameraBlendStyle::Linear, cb, cb);
       },
       2},
      {"view cut",
       [&](const CameraManager::Action& cb) { manager->CutCinemaCamera(none, 30.0f, 0.5f, cb); },
       1},
      {"offset cut",
       [&](const CameraManager::Action& cb) {
         manager->CutCinemaCamera(none, glm::vec3(1), 0.5f, cb);
       },
       1},
      {"offset and view cut",
       [&](const CameraManager::Action& cb) {
         manager->CutCinemaCamera(none, glm::vec3(1), 30.0f, 0.5f, cb);
       },
       2},
      {"clip plane",
       [&](const CameraManager::Action& cb) { manager->CutCameraClipPlane(none, 1.0f, 0.5f, cb); },
       1},
      {"follow",
       [&](const CameraManager::Action&) { manager->SetFollowTarget(none, &target->transform()); },
       0},
  };
  for (const Case& c : cases) {
    // A new tap for each case, so that each call is seen to log exactly one error of its own.
    test_support::LogTap log;
    int calls = 0;
    c.call([&] { ++calls; });
    EXPECT_EQ(calls, c.callbacks) << c.name << ": at once, not left waiting";
    ASSERT_EQ(log.Errors().size(), 1u) << c.name;
    EXPECT_EQ(log.Errors()[0], kMissingKey) << c.name;
    // Five frames are 0.625 s, longer than the 0.5 s asked for, so a callback left on a timer
    // would fire here and be counted a second time.
    Frames(5);
    EXPECT_EQ(calls, c.callbacks) << c.name << ": and only once";
  }
  EXPECT_EQ(main->priority, 2) << "nothing else was touched";
  // A cut that finds no camera does not set a current one, and none has succeeded in this test.
  EXPECT_EQ(manager->CurrentCamera(), nullptr);
}

TEST_F(CameraServicesTest, RegistrationsAreOnePerRole) {
  VirtualCamera* other = MakeVirtual("CM Other", {0, 0, 0});
  // Adding to a role that is taken changes nothing and adds no second entry. To replace a camera,
  // its role must be removed first, as is done below.
  manager->AddCamera(CameraType::MainCamera, other);
  EXPECT_EQ(manager->GetCamera(CameraType::MainCamera), main) << "the first stays";
  EXPECT_EQ(manager->cameraMess.size(), 2u);
  manager->RemoveCamera(CameraType::MainCamera);
  manager->AddCamera(CameraType::MainCamera, other);
  EXPECT_EQ(manager->GetCamera(CameraType::MainCamera), other);

  GameObject* t = scene.CreateObject("Zone");
  // Setting a follow target also makes that role's camera the current one.
  manager->SetFollowTarget(CameraType::AssistantCamera, &t->transform());
  EXPECT_EQ(assistant->Follow(), &t->transform());
  EXPECT_EQ(manager->CurrentCamera(), assistant);

  auto* ui = scene.CreateObject("UI Camera")->AddComponent<engine::Camera>();
  // The flag says whether the main camera goes in front: false gives it depth -1 and the other
  // camera 0, true the reverse.
  manager->CutCamera(ui, false);
  EXPECT_EQ(camera->depth, -1.0f);
  EXPECT_EQ(ui->depth, 0.0f);
  manager->CutCamera(ui, true);
  EXPECT_EQ(camera->depth, 0.0f);
  EXPECT_EQ(ui->depth, -1.0f);
}

TEST_F(CameraServicesTest, TheHaulBackSnapsOntoThePlayerAndPutsBackWhatStoodBefore) {
  GameObject* player = scene.CreateObject("Player");
  player->AddComponent<PlayerController>();
  player->transform().SetPosition({5, 0, 5});
  engine::FramingTransposer* body = main->body();
  // Three different values, so that axes mixed up on the way back would show.
  body->xDamping = 1.0f;
  body->yDamping = 2.0f;
  body->zDamping = 3.0f;
  // Unlike the cut of the fixture and the cut used during the haul-back, so a blend that was never
  // put back cannot go unnoticed.
  brain->defaultBlend = {CameraBlendStyle::HardIn, 0.4f};
  // The registration's own record is stale: the haul-back must not put that back.
  manager->cameraMess[0].blendDefinitionstyle = CameraBlendStyle::Linear;
  manager->cameraMess[0].XDamping = manager->cameraMess[0].YDamping =
      manager->cameraMess[0].ZDamping = 9.0f;

  manager->HaulBackVirtualCameraByDampingZero();
  EXPECT_EQ(brain->defaultBlend.style, CameraBlendStyle::Cut);
  EXPECT_EQ(body->xDamping, 0.0f);
  EXPECT_EQ(body->yDamping, 0.0f);
  EXPECT_EQ(body->zDamping, 0.0f);
  EXPECT_EQ(main->Follow(), &player->transform());
  // Finer steps than elsewhere: one frame of 0.125 s would already pass the 0.1 s after which the
  // old values return.
  rt.RunFrames(1, 1.0f / 60.0f);
  EXPECT_TRUE(Near(CameraAt(), body->DesiredPosition(*main)))
      << "no damping: on the player at once";
  // The damping is zero and the blend is a cut at this moment. The second call must not take those
  // for the values to restore, or the 1, 2, 3 and HardIn expected below would be lost.
  manager->HaulBackVirtualCameraByDampingZero();  // again before the first has put things back
  rt.RunFrames(3, 1.0f / 60.0f);
  EXPECT_EQ(body->xDamping, 0.0f) << "the second haul-back's 0.1 s runs from its own call";
  // Only 0.05 s have passed since the second call; this frame of 0.125 s carries the clock beyond
  // its 0.1 s.
  Frames(1);
  EXPECT_EQ(brain->defaultBlend.style, CameraBlendStyle::HardIn);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.4f);
  EXPECT_EQ(body->xDamping, 1.0f);
  EXPECT_EQ(body->yDamping, 2.0f);
  EXPECT_EQ(body->zDamping, 3.0f);

  manager->RemoveCamera(CameraType::MainCamera);
  test_support::LogTap log;
  // Unlike the cuts and the follow call, the haul-back treats a missing main camera as normal and
  // logs nothing.
  manager->HaulBackVirtualCameraByDampingZero();
  EXPECT_TRUE(log.Errors().empty()) << "no main registration: nothing to do";
}

TEST_F(CameraServicesTest, TheMainCameraControllerSetsTheNearClipAndPansAwayAndBack) {
  GameObject* player = scene.CreateObject("Player");
  player->transform().SetPosition({0, 0, 0});
  // The pan switches the main virtual camera off. With this one still enabled, the brain would
  // take it up and move the camera away from the pan.
  assistant->SetEnabled(false);  // the scene's one virtual camera
  auto* controller = camera->gameObject().AddComponent<MainCameraController>();
  controller->cinemachine.reset(main);
  controller->player.reset(&player->transform());
  controller->nearClipPlane = 0.5f;
  controller->speed = 4.0f;
  // Still the old value: the controller applies its near clip plane on its first frame, so it can
  // be set after the component is added.
  EXPECT_FLOAT_EQ(main->lens.nearClipPlane, 0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(main->lens.nearClipPlane, 0.5f) << "on its first frame";
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);

  const glm::vec3 home = CameraAt();
  controller->Follow({2, 0, 0});
  // The time comes from distance over speed: the target is 2 units from the player at a speed of
  // 4, so 0.5 s.
  EXPECT_FLOAT_EQ(controller->costTime, 0.5f);
  // Off for the whole trip, since an enabled virtual camera would pull the camera back to itself
  // each frame.
  EXPECT_FALSE(main->enabled());
  Frames(2);
  // Two of the four frames have run, so the camera has moved 1 of the 2 units on x.
  EXPECT_TRUE(Near(CameraAt(), home + glm::vec3(1, 0, 0))) << "the brain leaves the pan alone";
  Frames(2 + 4);  // there, then half a second's wait
  EXPECT_TRUE(Near(CameraAt(), home + glm::vec3(2, 0, 0)));
  EXPECT_FALSE(main->enabled());
  // The way back takes the same four frames; only then is the virtual camera enabled again.
  Frames(4);
  EXPECT_TRUE(main->enabled());
  EXPECT_FLOAT_EQ(main->lens.orthographicSize, 5.0f);
  EXPECT_TRUE(Near(CameraAt(), home));
}

TEST_F(CameraServicesTest, TheUICameraConvertsPointsAndDropsAPooledObjectIntoTheWorld) {
  test_support::RegisterFloorsThroughServices();
  GameObject* uiGo = scene.CreateObject("UICamera");
  // Far to the side of the main camera, so a point left in the wrong camera's space is off by 100
  // and cannot pass.
  uiGo->transform().SetPosition({100, 0, 0});
  auto* uiCamera = uiGo->AddComponent<engine::Camera>();
  uiCamera->orthographic = true;
  auto* ui = uiGo->AddComponent<UICameraController>();
  ASSERT_EQ(UICameraController::Instance(), ui);
  ASSERT_EQ(ui->UICamera.get(), uiCamera);
  camera->transform().SetPosition({0, 0, -10});
  camera->transform().SetEulerAngles({0, 0, 0});
  // With both virtual cameras off, the brain leaves the camera at the place set by hand above.
  main->SetEnabled(false);
  assistant->SetEnabled(false);

  // The UI camera's centre is the main camera's centre, one unit in front of it.
  EXPECT_TRUE(Near(ui->UIInUICameraToWorldPointInMainCamera({100, 0, 5}), {0, 0, -9}));
  // The main camera's view of its axis point lands on the UI camera's centre line.
  const glm::vec3 back = ui->UIInUICameraToWorldPointInMainCameraWithOutZ({0, 0, 0});
  EXPECT_NEAR(back.x, 100.0f, 1e-3f);
  EXPECT_NEAR(back.y, 0.0f, 1e-3f);

  GameObject* templ = rt.templates().CreateObject("Coin3D");
  GameObject* poolsGo = scene.CreateObject("Pools");
  // Kept inactive while it is set up, so that the pool manager wakes with its list of pools
  // already filled.
  poolsGo->SetActive(false);
  auto* pools = poolsGo->AddComponent<LPoolManager>();
  Pool pool;
  pool.templateObj = templ;
  pool.size = 1;
  pools->pools = {pool};
  poolsGo->SetActive(true);
  Frames(1);
  GameObject* source = scene.CreateObject("Button");
  source->transform().SetPosition({100, 0, 0});
  const glm::vec3 target(3, 0, 4);
  ui->DropDownFromUI("Coin3D", &source->transform(), target, {1, 1}, 0.5f);
  // Five frames are 0.625 s, enough for the flight of 0.5 s and the return to the pool.
  Frames(5);
  bool arrived = false;
  // A returned object waits in the queue, inactive, and keeps its last position. Finding it there
  // at the target proves both the arrival and the return.
  for (auto& ref : LPoolManager::dic.at("Coin3D")->queue)
    if (ref && !ref->activeSelf() && Near(ref->transform().position(), target)) arrived = true;
  EXPECT_TRUE(arrived) << "it flew to the target and went back to its pool";
}

}  // namespace
