#include "engine/platform/EngineSystems.h"

#include "engine/input/Input.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/platform/null/SilentAudioDevice.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {
namespace {

// Hands the finished draw list to the platform; it runs after the render system's pass.
class FramePresenter : public RuntimeSystem {
 public:
  void Render() override {
    if (Platform* p = Platform::Current()) p->Present(RenderSystem::Current().drawList());
  }
};

}  // namespace

Platform& EngineSystems::Install(std::unique_ptr<Platform> platform) {
  Runtime& rt = Runtime::Current();
  Platform& p = Platform::Install(std::move(platform));
  rt.System<Input>();
  rt.System<EventSystem>();
  // Taps that no UI element takes go to the nearest collider under the pointer.
  InstallPhysicsPointer();
  rt.System<TweenManager>();
  RenderSystem::Current();
  UiRenderPass::Install(p.graphics());
  rt.System<FramePresenter>();
  return p;
}

Platform& EngineSystems::InstallHeadless(int width, int height) {
  PlatformOptions options;
  options.headless = true;
  options.audio = false;
  options.width = width;
  options.height = height;
  return Install(std::make_unique<SdlPlatform>(options, std::make_unique<SilentAudioDevice>(),
                                               std::make_unique<RecordingVibrator>()));
}

void EngineSystems::Frame() {
  Runtime& rt = Runtime::Current();
  Platform* p = Platform::Current();
  rt.Frame(p ? p->FrameSeconds() : 1.0f / 60.0f);
}

}  // namespace engine
