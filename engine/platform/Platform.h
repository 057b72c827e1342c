#pragma once
// The machine the engine runs on: a window (or none), its input events, drawing, sound and
// vibration. One platform per run; the engine reaches it through the runtime.
//
// The platform is the first system installed (EngineSystems does it): each phase runs the
// systems in the order they were installed, and the platform's FrameStart must pump the window's
// events before Input makes them this frame's. Install registers it under typeid(Platform),
// which is what lets Runtime::FindSystem<Platform>() (and Current()) find it through the base
// type.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

class AudioDevice;
class Vibrator;

struct PlatformOptions {
  std::string title = "Ring Sort";
  int width = 540;
  int height = 960;
  bool headless = false;  // no window: an offscreen surface (screenshots still work)
  bool audio = true;      // false: the silent device
  // The text font; empty: $RINGSORT_FONT, else the Debian path of fonts-wqy-microhei.
  std::string fontPath;
};

class Platform : public RuntimeSystem {
 public:
  ~Platform() override = default;
  virtual GraphicsDevice& graphics() = 0;
  virtual AudioDevice& audio() = 0;
  virtual Vibrator& vibrator() = 0;
  // Presents the frame's draw list (the render system fills it during Render).
  virtual void Present(const DrawList& list) = 0;
  // Writes the last presented frame as PNG; false (and an error logged) when it cannot.
  virtual bool Screenshot(const std::string& pngPath) = 0;
  // Real seconds since the last call, for the main loop.
  virtual float FrameSeconds() = 0;

  // The platform installed in the current runtime, or null.
  static Platform* Current();
  // Hands the platform to the current runtime; Input goes after it. A second platform in one
  // runtime is a programmer error: it is refused and the first one kept.
  static Platform& Install(std::unique_ptr<Platform> platform);
};

}  // namespace engine
