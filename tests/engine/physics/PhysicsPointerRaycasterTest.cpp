// Taps reach world objects through their colliders: the event system asks the physics
// raycaster for what lies under the pointer.
#include "engine/input/Input.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerDownHandler.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// Counts the presses that reach its object. It sits on the same object as the collider, which is
// the object the raycaster returns.
class Presses : public Component, public IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(PointerEventData&) override { ++downs; }
};

class PhysicsPointerRaycasterTest : public PhysicsTest {
 protected:
  // The camera stands above and behind the origin, pitched 50 degrees down. Its axis meets the
  // ground near z = 0.7, since 8 / tan 50 is about 6.7, so posts around the origin are in view.
  PhysicsPointerRaycasterTest() {
    Screen::SetSize(540, 960);
    rt.Install<Input>();
    rt.Install<CanvasUpdater>();
    rt.Install<EventSystem>();
    raycaster = &InstallPhysicsPointer();
    GameObject* cam = Object("Main Camera", {0, 8, -6});
    // The raycaster finds its camera through this tag; without it each query returns null.
    cam->SetTag("MainCamera");
    cam->transform().SetEulerAngles({50, 0, 0});
    camera = cam->AddComponent<Camera>();
  }
  Presses* Post(const std::string& name, const glm::vec3& at, int layer = 13) {
    BoxCollider* box = Box(name, at, {0.4f, 0.6f, 0.4f}, layer);
    return box->gameObject().AddComponent<Presses>();
  }
  // Projects through the camera that the raycaster casts from, so a tap at the result sends a ray
  // back through the world point. The depth is dropped.
  glm::vec2 ScreenOf(const glm::vec3& world) {
    return glm::vec2(camera->WorldToScreenPoint(world));
  }
  // Press and release go into separate frames. The release also leaves the pointer up, so the next
  // Tap begins a new press.
  void Tap(glm::vec2 p) {
    Input::QueuePointer({PointerPhase::Down, p});
    Step();
    Input::QueuePointer({PointerPhase::Up, p});
    Step();
  }

  PhysicsPointerRaycaster* raycaster = nullptr;
  Camera* camera = nullptr;
};

TEST_F(PhysicsPointerRaycasterTest, APostTakesTheTapOnItsCollider) {
  Presses* near = Post("Near", {1, 0.3f, 0});
  Presses* far = Post("Far", {-1, 0.3f, 2});
  Tap(ScreenOf({1, 0.3f, 0}));
  EXPECT_EQ(near->downs, 1);
  EXPECT_EQ(far->downs, 0);
  Tap(ScreenOf({-1, 0.3f, 2}));
  EXPECT_EQ(far->downs, 1);
  // The sum is still the two earlier presses: a tap that meets no collider reaches neither post.
  Tap(ScreenOf({0, 0.3f, 1}));  // between them
  EXPECT_EQ(near->downs + far->downs, 2);
  EXPECT_EQ(&InstallPhysicsPointer(), raycaster) << "installing twice keeps one raycaster";
}

TEST_F(PhysicsPointerRaycasterTest, TheNearestColliderUnderThePointerWins) {
  Presses* front = Post("Front", {0, 0.3f, 0});
  Presses* back = Post("Back", {0, 0.3f, 3});
  // The back post stands where the ray through the front one goes on.
  const glm::vec2 p = ScreenOf({0, 0.3f, 0});
  float distance = 0.0f;
  // Asks the raycaster directly, without a tap, so the distance it reports can be checked as well.
  EXPECT_EQ(raycaster->Raycast(p, distance), &front->gameObject());
  EXPECT_GT(distance, 0.0f);
  front->gameObject().SetActive(false);
  Tap(ScreenOf({0, 0.3f, 3}));
  EXPECT_EQ(back->downs, 1);
}

TEST_F(PhysicsPointerRaycasterTest, MasksAndTheCameraLimitWhatTheRaySees) {
  Presses* post = Post("Post", {0, 0.3f, 0});
  const glm::vec2 p = ScreenOf({0, 0.3f, 0});
  float d = 0.0f;
  // Each limit below is put back before the next one is set, so every null result has a single
  // cause.
  raycaster->eventMask = ~LayerMask::GetMask("L12");
  EXPECT_EQ(raycaster->Raycast(p, d), nullptr);
  raycaster->eventMask = ~0;
  // What the camera does not draw cannot be tapped, even though eventMask lets every layer through
  // again.
  camera->cullingMask = ~(1 << 13);
  EXPECT_EQ(raycaster->Raycast(p, d), nullptr);
  camera->cullingMask = ~0;
  camera->farClipPlane = 3.0f;  // the post is about 9 away
  EXPECT_EQ(raycaster->Raycast(p, d), nullptr);
  camera->farClipPlane = 1000.0f;
  camera->rect = {0.5f, 0, 0.5f, 1};  // the camera draws only the right half
  // The screen is 540 wide, so the right half starts at x = 270 and a pointer at x = 100 is
  // outside the camera's rect.
  EXPECT_EQ(raycaster->Raycast({100, 480}, d), nullptr);
  camera->rect = {0, 0, 1, 1};
  EXPECT_EQ(raycaster->Raycast(p, d), &post->gameObject());
  camera->gameObject().SetTag("Untagged");
  EXPECT_EQ(raycaster->Raycast(p, d), nullptr) << "no main camera, no world under the pointer";
}

}  // namespace
}  // namespace physics_test
