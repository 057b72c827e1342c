#pragma once
// The SDL2_mixer sound output: 44.1 kHz stereo, 32 channels, clips decoded once per path. When
// the audio device cannot be opened (no sound card, a server that is not running) one warning is
// logged and the device stays silent: clips load as none and nothing plays. Clip paths are
// relative to the assets root, or absolute.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 32;

  // Starts SDL's audio subsystem and opens the mixer; quits both when destroyed.
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  AudioClipHandle LoadClip(const std::string& path) override;
  float ClipLength(AudioClipHandle clip) const override;
  int Play(AudioClipHandle clip, float volume, bool loop) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  bool silent() const override { return !open_; }

 private:
  Mix_Chunk* ChunkOf(AudioClipHandle clip) const;
  bool ValidChannel(int channel) const { return open_ && channel >= 0 && channel < kChannels; }

  bool subsystem_ = false;
  bool open_ = false;
  int bytesPerSecond_ = 0;
  std::vector<Mix_Chunk*> chunks_;  // handle id - 1
  // Failed loads are remembered too (as none), so a bad file is reported once.
  std::unordered_map<std::string, AudioClipHandle> byPath_;
};

}  // namespace engine
