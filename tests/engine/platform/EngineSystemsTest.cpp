// The engine put together in one call: what stands afterwards, with and without a platform, and
// a frame that runs through the systems in their order.
#include "engine/platform/EngineSystems.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/SceneManager.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

TEST(EngineSystemsTest, WithoutAPlatformEverythingButDrawingStands) {
  Runtime rt;
  EngineSystems::InstallWithoutPlatform();
  EXPECT_NE(rt.FindSystem<Input>(), nullptr);
  EXPECT_NE(CanvasUpdater::Find(), nullptr);
  EXPECT_NE(EventSystem::current(), nullptr);
  EXPECT_NE(rt.FindSystem<SceneManager>(), nullptr);
  EXPECT_NE(PhysicsWorld::Find(), nullptr);
  EXPECT_NE(TweenManager::Find(), nullptr);
  EXPECT_NE(AudioVoices::Current(), nullptr);
  EXPECT_NE(rt.FindSystem<TemplateLibrary>(), nullptr);
  EXPECT_EQ(Platform::Current(), nullptr);
  EXPECT_EQ(rt.FindSystem<RenderSystem>(), nullptr);
  EXPECT_THROW(RenderSystem::Current(), SetupError) << "nothing is made on first use";
  EXPECT_THROW(EngineSystems::InstallWithoutPlatform(), SetupError) << "one engine per runtime";
}

// The platform takes nothing here, but Input (before the event system) makes the queued press
// this frame's, the event system routes it in the same frame, and the frame is drawn and then
// presented.
TEST(EngineSystemsTest, AQueuedTapIsRoutedInTheFrameThatTakesItAndEveryFrameIsPresented) {
  Runtime rt;
  auto& platform =
      static_cast<NullPlatform&>(EngineSystems::Install(std::make_unique<NullPlatform>()));
  Scene& scene = rt.CreateScene("S");
  GameObject* root = scene.CreateObject("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  GameObject* go = scene.CreateObject("Button", &root->transform());
  go->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
  go->AddComponent<Image>();
  int clicks = 0;
  go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  rt.ActivateScene(scene);
  rt.Frame(1.0f / 60.0f);

  Input::QueuePointer({PointerPhase::Down, {270, 480}});
  Input::QueuePointer({PointerPhase::Up, {270, 480}});
  rt.Frame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(platform.presentCount(), 2);
  EXPECT_GT(platform.lastDrawList().triangleCount(), 0u) << "presented after the canvas was drawn";
}

}  // namespace
