// Running tweens allocate nothing from one frame to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// Counts every allocation of this test binary while g_counting is set. All the plain forms are
// replaced together, so that a sanitizer sees every new matched by its delete.
namespace {
void* Allocate(std::size_t size) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

using namespace engine;

namespace {

TEST(TweenAllocationTest, SteadyStepsAllocateNothing) {
  Runtime rt;
  rt.Install<TweenManager>();
  Scene& scene = rt.CreateScene("S");
  rt.ActivateScene(scene);
  std::vector<float> values(200, 0.0f);
  int updates = 0, steps = 0;
  for (float& v : values)
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([&updates] { ++updates; })
        .OnStepComplete([&steps] { ++steps; });
  for (int i = 0; i < 20; ++i) {
    Transform& t = scene.CreateObject("Mover")->transform();
    DOShakePosition(t, 0.3f, 1.0f).SetLoops(-1);
    Tweens::NewSequence()
        .Append(DOScale(t, 2.0f, 0.05f))
        .AppendCallback([&steps] { ++steps; })
        .Append(DOLocalMoveX(t, 3.0f, 0.05f))
        .SetLoops(-1);
  }
  rt.RunFrames(3);  // everything started
  TweenManager& tweens = TweenManager::Instance();
  rt.time().deltaTime = rt.time().unscaledDeltaTime = 1.0f / 60.0f;
  const int before = updates;

  g_counting = true;
  for (int i = 0; i < 60; ++i) tweens.Update();  // passes end and sequences rewind on the way
  g_counting = false;

  EXPECT_EQ(g_allocations, 0);
  EXPECT_EQ(updates - before, 60 * 200);
  EXPECT_GT(steps, 0);
}

}  // namespace
