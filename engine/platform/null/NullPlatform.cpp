/*
 * Stands in for a real platform by recording what it is asked to present. The constructor and each
 * FrameStart pass the size on to Screen, and Present replaces the stored draw list and counts the
 * call.
 */
#include "engine/platform/null/NullPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/null/RecordingVibrator.h"
#include "engine/platform/null/SilentAudioDevice.h"
#include "engine/render/Screen.h"

namespace engine {

NullPlatform::NullPlatform(const PlatformOptions& options, std::unique_ptr<AudioDevice> audio,
                           std::unique_ptr<Vibrator> vibrator)
    : graphics_({options.width, options.height}),
      audio_(audio ? std::move(audio) : std::make_unique<SilentAudioDevice>()),
      vibrator_(vibrator ? std::move(vibrator) : std::make_unique<RecordingVibrator>()) {
  // Set here too, so that Screen has the size before the first frame starts.
  Screen::SetSize(options.width, options.height);
}

void NullPlatform::FrameStart() {
  // Read again from the device each frame, so a size set on it reaches Screen at the next frame
  // start.
  const glm::ivec2 size = graphics_.ScreenSize();
  Screen::SetSize(size.x, size.y);
}

NullPlatform::~NullPlatform() = default;

void NullPlatform::Present(const DrawList& list) {
  last_ = list;
  ++presents_;
}

bool NullPlatform::Screenshot(const std::string& pngPath) {
  Log::Error("cannot write the screenshot " + pngPath + ": the null platform draws nothing");
  return false;
}

}  // namespace engine
