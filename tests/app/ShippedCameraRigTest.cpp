// The shipped game scene shows its main camera through the rig: the brain on the camera, the
// main virtual camera live and registered with the camera manager, its near clip set on the
// first frame, and a cut through the manager reaching what the camera draws.
#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Camera.h"
#include "engine/store/Database.h"
#include "engine/store/PlayerStore.h"
#include "frame/FuncManager.h"
#include "app/GameComponents.h"
#include "services/CameraManager.h"
#include "services/MainCameraController.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(ShippedCameraRig, TheGameScenesMainCameraRunsThroughTheRig) {
  engine::Runtime runtime;
  engine::EngineSystems::InstallWithoutPlatform();
  RegisterGameComponents(engine::ComponentRegistry::Global());
  engine::PlayerStore::Install(engine::Database::kInMemory);
  test_support::DefineShippedMaterials();
  test_support::LogTap log;
  engine::SceneManager::LoadScene("GameScene");
  runtime.RunFrames(3);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* brain = camera->GetComponent<engine::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  auto& manager = FuncManager::GetManager<CameraManager>();
  engine::VirtualCamera* main = manager.GetCamera(CameraType::MainCamera);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);
  EXPECT_EQ(manager.cinemaBrain.get(), brain);
  ASSERT_NE(MainCameraController::Instance(), nullptr);
  EXPECT_EQ(MainCameraController::Instance()->cinemachine.get(), main);
  EXPECT_FLOAT_EQ(main->lens.nearClipPlane, MainCameraController::Instance()->nearClipPlane);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, MainCameraController::Instance()->nearClipPlane);
  // The rig shows the camera where the scene puts it.
  EXPECT_LT(glm::length(camera->transform().position() - glm::vec3(0, 18, -8.5f)), 1e-4f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);

  int done = 0;
  manager.CutCinemaCamera(CameraType::MainCamera, 40.0f, 0.5f, [&] { ++done; });
  runtime.RunFrames(40);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

}  // namespace
