#pragma once
// A platform without SDL: nothing is drawn or heard. Present keeps the draw list so tests can
// look at what a frame would have drawn.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/haptics/Vibrator.h"
#include "engine/platform/Platform.h"
#include "engine/platform/null/NullGraphicsDevice.h"

namespace engine {

class NullPlatform : public Platform {
 public:
  // Null devices stand for the silent audio device and the recording vibrator.
  explicit NullPlatform(const PlatformOptions& options = {},
                        std::unique_ptr<AudioDevice> audio = nullptr,
                        std::unique_ptr<Vibrator> vibrator = nullptr);
  ~NullPlatform() override;

  NullGraphicsDevice& graphics() override { return graphics_; }
  AudioDevice& audio() override { return *audio_; }
  Vibrator& vibrator() override { return *vibrator_; }
  void Present(const DrawList& list) override;
  // Always false: there are no pixels.
  bool Screenshot(const std::string& pngPath) override;
  float FrameSeconds() override { return 1.0f / 60.0f; }
  // Hands the device's screen size (see NullGraphicsDevice::SetScreenSize) to Screen.
  void FrameStart() override;

  const DrawList& lastDrawList() const { return last_; }
  int presentCount() const { return presents_; }

 private:
  NullGraphicsDevice graphics_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Vibrator> vibrator_;
  DrawList last_;
  int presents_ = 0;
};

}  // namespace engine
