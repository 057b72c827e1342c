#pragma once
#include <cstdint>

namespace engine {

// One sound started through AudioVoices: the device channel and the play that took it. The
// device hands a channel to the next sound once it falls quiet, so a voice counts only while
// its play is still the channel's latest.
struct AudioVoice {
  int channel = -1;
  std::uint64_t play = 0;
  explicit operator bool() const { return channel >= 0 && play != 0; }
};

}  // namespace engine
