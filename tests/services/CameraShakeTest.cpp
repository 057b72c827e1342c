// The camera shake: offsets drawn every frame or at most every shakesDelay, none while time
// stands still, the camera always put back after it renders; the shake singleton's timed shake
// and its slow-motion zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "services/CameraShake.h"
#include "services/ShakeEffect.h"

namespace {

using engine::GameObject;

constexpr float kDt = 1.0f / 60.0f;

// A scene with one camera at kHome and one shaker object. Every test starts at rest, with one
// frame already run and both logs emptied, so index 0 is the first frame the test itself runs.
class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    engine::Screen::SetSize(540, 960);
    engine::EngineSystems::Install(std::make_unique<engine::NullPlatform>());
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(kHome);
    camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    GameObject* shaker = scene.CreateObject("CameraShake");
    effect = shaker->AddComponent<ShakeEffect>();
    // The raw pointer dangles once a test destroys the object; this reference is what the render
    // hook asks before it reads the effect.
    effectAlive.reset(effect);
    // Enabling the effect sets it shaking, so it stays off until a test asks for a shake.
    effect->SetEnabled(false);
    shake = shaker->AddComponent<PM_CameraShake::CameraShake>();
    shake->mainCamera.reset(camera);
    // The shake hooks the render callbacks when it first runs; ours must come after it to see
    // the camera as it renders.
    ShakeEffect::CameraShake hook;
    hook.StartShake();
    hook.StopShake();
    pre = engine::Camera::onPreRender().Add([this](engine::Camera& c) {
      if (&c == camera) {
        // Logged as an offset from kHome, so a camera at rest logs exactly zero. While the effect
        // lives both logs grow together, and an index means the same frame in each.
        rendered.push_back(c.transform().position() - kHome);
        // A test may destroy the shake object, effect and all.
        if (effectAlive) vectors.push_back(effectAlive->cameraShake.shakeVector);
      }
    });
    post = engine::Camera::onPostRender().Add([this](engine::Camera& c) {
      if (&c == camera) {
        // Checked after every frame of every test and without tolerance, so a test may turn the
        // camera but must not move it away from kHome.
        EXPECT_EQ(c.transform().position(), kHome) << "put back after rendering";
      }
    });
    rt.ActivateScene(scene);
    Frames(1);
    rendered.clear();
    vectors.clear();
  }
  ~CameraShakeTest() override {
    // Both callbacks capture this fixture and sit in lists that outlive it, so they have to be
    // removed before it goes.
    engine::Camera::onPreRender().Remove(pre);
    engine::Camera::onPostRender().Remove(post);
    // The time scale is global, and the test that stops time ends with it still at zero.
    engine::Time::SetTimeScale(1.0f);
  }
  void Frames(int n, float dt = kDt) { rt.RunFrames(n, dt); }
  // Counts from rest, so both the first offset and the return to zero are changes: 0, a, b, b, 0
  // gives 3.
  static int Changes(const std::vector<glm::vec3>& offsets) {
    int n = 0;
    glm::vec3 last(0.0f);
    for (const glm::vec3& o : offsets) {
      if (o != last) ++n;
      last = o;
    }
    return n;
  }

  inline static const glm::vec3 kHome{0.0f, 2.0f, -10.0f};
  engine::Runtime rt;
  // Initialised from rt, so it must stay declared after it.
  engine::Scene& scene = rt.CreateScene("Shake");
  engine::Camera* camera = nullptr;
  ShakeEffect* effect = nullptr;
  engine::Ref<ShakeEffect> effectAlive;
  PM_CameraShake::CameraShake* shake = nullptr;
  std::vector<glm::vec3> rendered;  // the camera's offset as it rendered, frame by frame
  std::vector<glm::vec3> vectors;   // the shake's vector at that moment
  int pre = 0, post = 0;
};

TEST_F(CameraShakeTest, WithNoDelayEveryFrameDrawsANewOffsetWithinTheStrength) {
  effect->cameraShake.shakeSpace = ShakeSpace::World;
  ASSERT_EQ(effect->cameraShake.cameras.size(), 1u) << "the main camera, fetched at wake";
  shake->Shake({1, 2, 3}, 0.5f);
  Frames(40);
  // Shaking from the first frame after the call until the half-second tween switches it off.
  ASSERT_EQ(rendered.size(), 40u);
  int shaken = 0;
  for (size_t i = 0; i < rendered.size(); ++i) {
    if (rendered[i] == glm::vec3(0.0f)) continue;
    ++shaken;
    EXPECT_LT(glm::length(rendered[i] - vectors[i]), 1e-5f)
        << "world space: the vector as it stands";
    EXPECT_LE(std::abs(rendered[i].x), 1.0f);
    EXPECT_LE(std::abs(rendered[i].y), 2.0f);
    EXPECT_LE(std::abs(rendered[i].z), 3.0f);
  }
  // Half a second is 30 frames of 1/60 s; the lower bound allows two frames lost at the start and
  // end of the tween.
  EXPECT_GE(shaken, 28);
  EXPECT_LE(shaken, 30);
  // An unbroken run of different offsets gives one change per frame plus one for the return to
  // zero. A pause in the middle would raise the count, a repeated offset would lower it.
  EXPECT_EQ(Changes(rendered), shaken + 1) << "a new offset every shaken frame, then rest";
  EXPECT_FALSE(effect->enabled());
  EXPECT_FALSE(effect->cameraShake.isShaking);
  EXPECT_EQ(rendered.back(), glm::vec3(0.0f));
}

TEST_F(CameraShakeTest, WithADelayBetweenOffsetsTheyChangeAtMostTenTimesASecond) {
  effect->cameraShake.shakesDelay = 0.1f;
  effect->cameraShake.duration = 2.0f;
  shake->Shake({1, 1, 1}, 1.0f);
  Frames(60);
  // Sixty frames are one second, so a delay of 0.1 s leaves room for about ten draws, where
  // drawing every frame would give close to sixty.
  const int changes = Changes(rendered);
  EXPECT_LE(changes, 10);
  EXPECT_GE(changes, 8);
}

TEST_F(CameraShakeTest, ScreenSpaceTurnsTheOffsetWithTheCamera) {
  camera->transform().SetEulerAngles({0, 90, 0});
  effect->cameraShake.shakeSpace = ShakeSpace::Screen;
  shake->Shake({1, 0, 0}, 0.25f);
  Frames(5);
  ASSERT_NE(rendered.back(), glm::vec3(0.0f));
  const glm::vec3 turned = camera->transform().rotation() * vectors.back();
  EXPECT_LT(glm::length(rendered.back() - turned), 1e-5f);
  // The strength lies on the camera's own x axis alone, and a quarter turn about y carries that
  // onto world z. An offset applied unturned would show up in x here.
  EXPECT_NEAR(rendered.back().x, 0.0f, 1e-5f) << "a sideways shake of a camera looking along +x";
}

TEST_F(CameraShakeTest, AtTimeScaleZeroTheCameraIsNotOffsetAndStaysWhereItWas) {
  shake->Shake({1, 1, 1}, 10.0f);
  Frames(3);
  ASSERT_NE(rendered.back(), glm::vec3(0.0f));
  // The shake has to be under way and far from its end, or the zero offsets below would prove
  // nothing.
  ASSERT_TRUE(effect->cameraShake.isShaking);
  engine::Time::SetTimeScale(0.0f);
  rendered.clear();
  Frames(5);
  // The camera goes on rendering while time stands still, so the zeros come from five real frames
  // and not from an empty log.
  ASSERT_EQ(rendered.size(), 5u);
  for (const glm::vec3& o : rendered) EXPECT_EQ(o, glm::vec3(0.0f));
  EXPECT_EQ(camera->transform().position(), kHome);
}

TEST_F(CameraShakeTest, EachShakeStartsFromItsBeginningAndAGoneEffectIsForgotten) {
  effect->cameraShake.delay = 0.25f;
  effect->cameraShake.duration = 0.5f;
  shake->Shake({1, 1, 1}, 0.5f);
  // A delay of 0.25 s is 15 frames, so 12 frames end before the first offset.
  Frames(12);
  EXPECT_EQ(Changes(rendered), 0) << "nothing before the delay";
  Frames(30);
  EXPECT_FALSE(effect->enabled());
  rendered.clear();
  shake->Shake({1, 1, 1}, 0.5f);
  // The first shake ran 42 frames, or 0.7 s. A clock carried over from it would already be past
  // the delay and shake at once.
  Frames(12);
  EXPECT_EQ(Changes(rendered), 0) << "the delay again: the clock restarted";
  Frames(6);
  EXPECT_GT(Changes(rendered), 0);
  ASSERT_EQ(ShakeEffect::CameraShake::shakes.size(), 1u);
  // From here on effect dangles; the frame that follows runs before the list is read.
  scene.Destroy(&effect->gameObject());
  Frames(1);
  EXPECT_TRUE(ShakeEffect::CameraShake::shakes.empty());
}

TEST_F(CameraShakeTest, TheSlowMotionZoomGoesInAndOutWhileTimeRunsAtAFifth) {
  EXPECT_FLOAT_EQ(shake->startView, 60.0f);
  shake->ChangeTimeScale(10.0f, 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  float lowest = 60.0f;
  int slowFrames = 0;
  // The cap of 30 ends the loop even if the time scale never comes back.
  for (int i = 0; i < 30 && engine::Time::timeScale() < 1.0f; ++i) {
    Frames(1, 0.125f);
    ++slowFrames;
    lowest = std::min(lowest, camera->fieldOfView);
  }
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Half a second of scaled time is 2.5 s of real time at a fifth: 20 frames of 0.125 s.
  EXPECT_GE(slowFrames, 19);
  EXPECT_LE(slowFrames, 21);
  EXPECT_NEAR(lowest, 50.0f, 1e-3f);
  // The view is checked only after 0.625 s more at full speed, which gives the zoom out time to
  // finish.
  Frames(5, 0.125f);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
}

TEST_F(CameraShakeTest, TwoShakesOfOneCameraLeaveItWhereItStood) {
  GameObject* second = scene.CreateObject("SecondShake");
  // Made inactive first, so the component gets its duration before it wakes.
  second->SetActive(false);
  auto* other = second->AddComponent<ShakeEffect>();
  other->cameraShake.duration = 0.5f;
  second->SetActive(true);
  effect->cameraShake.duration = 0.5f;
  effect->SetEnabled(true);
  Frames(10);
  // Both must be shaking at once for the test to mean something: a shake that took the already
  // shifted camera as its resting place would put it back in the wrong spot.
  ASSERT_TRUE(effect->cameraShake.isShaking);
  ASSERT_TRUE(other->cameraShake.isShaking);
  // The post-render check of the fixture saw the camera back home after every frame.
  EXPECT_EQ(camera->transform().position(), kHome);
}

TEST_F(CameraShakeTest, TimeComesBackToSpeedEvenIfTheShakeGoesFirst) {
  shake->ChangeTimeScale(10.0f, 0.5f);
  Frames(1, 0.125f);
  scene.Destroy(&shake->gameObject());
  // About 2.4 s of real time are left when the object goes, and these frames cover 3.75 s, so the
  // scale must return without the shake's help.
  Frames(30, 0.125f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
