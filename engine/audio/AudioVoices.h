#pragma once
// The runtime's access to the platform's audio device for sources. Without a platform (or with
// no runtime at all) everything is silent and nothing is logged.
#include <cstdint>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioVoices final : public RuntimeSystem {
 public:
  // The current runtime's instance, or null when no runtime runs (a SetupError when the
  // runtime has none installed).
  static AudioVoices* Current();
  // The current platform's device, or null.
  static AudioDevice* Device();

  // Loads through the device (which caches by path); none without a device or for an empty clip.
  AudioClipHandle Load(const AudioClip& clip);
  float Length(const AudioClip& clip);

  // A voice that sounds, or an empty one when nothing could play.
  AudioVoice Play(const AudioClip& clip, float volume, bool loop);
  bool IsPlaying(const AudioVoice& voice);
  // Stopping a voice whose channel has moved on to another sound leaves that sound alone.
  void Stop(const AudioVoice& voice);
  void SetVolume(const AudioVoice& voice, float volume);

 private:
  // The device voices were handed out on; a different device makes every earlier voice stale.
  AudioDevice* Sync();
  bool Owns(const AudioVoice& voice) const;

  AudioDevice* device_ = nullptr;
  std::unordered_map<int, std::uint64_t> latestPlay_;
  std::uint64_t nextPlay_ = 1;
};

}  // namespace engine
