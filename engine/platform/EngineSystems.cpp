#include "engine/platform/EngineSystems.h"

#include <cassert>

#include "engine/assets/SceneManager.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/audio/AudioVoices.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/platform/null/SilentAudioDevice.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasUpdater.h"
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

// The engine's systems, in the order each phase runs them; they are torn down in the reverse
// order, so none outlives what it leans on.
//   platform         frame start: pumps the window's events
//   Input            frame start: makes them this frame's; frame end: forgets them
//   CanvasUpdater    lays the canvases out for whoever hit-tests or draws them
//   EventSystem      frame start: routes the pointer to the UI under it, else (through the
//                    pointer raycaster) to the nearest collider under it
//   SceneManager     frame start: finishes asynchronous scene loads
//   PhysicsWorld     fixed step: moves the bodies, reports trigger contacts
//   TweenManager     update: steps the tweens
//   AudioVoices      the sources' voices on the platform's audio device
//   TemplateLibrary  templates, loaded once for clones and pools
//   RenderSystem     render: the cameras' draw list, with the UI pass drawn over it
//   FramePresenter   render: hands the list to the platform
// Without a platform the first line and the last two are left out.
Platform* InstallInOrder(Runtime& rt, std::unique_ptr<Platform> platform) {
  Platform* p = platform ? &Platform::Install(std::move(platform)) : nullptr;
  rt.Install<Input>();
  rt.Install<CanvasUpdater>();
  rt.Install<EventSystem>();
  InstallPhysicsPointer();
  rt.Install<SceneManager>();
  rt.Install<PhysicsWorld>();
  rt.Install<TweenManager>();
  rt.Install<AudioVoices>();
  rt.Install<TemplateLibrary>();
  if (p) {
    rt.Install<RenderSystem>();
    UiRenderPass::Install(p->graphics());
    rt.Install<FramePresenter>();
  }
  return p;
}

}  // namespace

Platform& EngineSystems::Install(std::unique_ptr<Platform> platform) {
  assert(platform && "EngineSystems::InstallWithoutPlatform installs an engine without one");
  return *InstallInOrder(Runtime::Current(), std::move(platform));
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

void EngineSystems::InstallWithoutPlatform() {
  InstallInOrder(Runtime::Current(), nullptr);
}

void EngineSystems::Frame() {
  Runtime& rt = Runtime::Current();
  Platform* p = Platform::Current();
  rt.Frame(p ? p->FrameSeconds() : 1.0f / 60.0f);
}

}  // namespace engine
