#pragma once
// The platform of a real run: an SDL window with its renderer, or (headless) SDL's offscreen
// video driver with the software renderer, so that the same drawing code runs and screenshots
// hold real pixels.
//
// Window:   auto& p = EngineSystems::Install(std::make_unique<SdlPlatform>(options, ...));
// Headless: the same with options.headless = true (or EngineSystems::InstallHeadless).
// Then, each frame: EngineSystems::Frame(); the frame presenter calls Present after drawing.
//
// FrameStart pumps SDL's events: quit and window close ask the runtime to quit; the left mouse
// button or the first finger become the one pointer of Input, in screen coordinates; the keys
// the game knows become Input's key downs; the drawable size goes to Screen (and ScreenSize()).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/haptics/Vibrator.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/RgbaImage.h"
#include "engine/platform/sdl/SdlGraphicsDevice.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRumbleVibrator;

class SdlPlatform : public Platform {
 public:
  // Throws PlatformError when SDL, the window or the renderer cannot start. A null audio device
  // or vibrator is replaced by the silent device or the recording vibrator. The platform owns
  // both and destroys them before it shuts SDL down.
  explicit SdlPlatform(const PlatformOptions& options = {},
                       std::unique_ptr<AudioDevice> audio = nullptr,
                       std::unique_ptr<Vibrator> vibrator = nullptr);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SdlGraphicsDevice& graphics() override { return *graphics_; }
  AudioDevice& audio() override { return *audio_; }
  Vibrator& vibrator() override { return *vibrator_; }
  // Draws and presents the list; without vsync, sleeps to Time's target frame rate (60 when
  // unset) so that a window does not spin.
  void Present(const DrawList& list) override;
  bool Screenshot(const std::string& pngPath) override;
  // Headless: always 1/60 s, so that seeded runs repeat.
  float FrameSeconds() override;
  void FrameStart() override;

  // The last presented frame's pixels, as Screenshot writes them.
  std::optional<RgbaImage> CaptureLastFrame();
  bool headless() const { return headless_; }
  bool vsync() const { return vsync_; }

 private:
  enum class PointerOwner { None, Mouse, Finger };

  void Shutdown();
  void UpdateSizes();
  void HandleEvent(const SDL_Event& e);
  void QueuePointer(PointerPhase phase, glm::vec2 screen);
  void Pace();

  bool headless_ = false;
  bool vsync_ = false;
  bool sdlStarted_ = false;
  bool imgStarted_ = false;
  bool ttfStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGraphicsDevice> graphics_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Vibrator> vibrator_;
  SdlRumbleVibrator* rumble_ = nullptr;  // vibrator_ when it needs a tick each frame

  glm::ivec2 windowSize_{0};
  glm::ivec2 drawableSize_{0};
  PointerOwner owner_ = PointerOwner::None;
  std::int64_t finger_ = 0;
  glm::vec2 lastPointer_{0.0f};

  DrawList last_;
  bool presented_ = false;
  std::uint64_t lastFrameCounter_ = 0;
  std::uint64_t lastPresentCounter_ = 0;
};

}  // namespace engine
