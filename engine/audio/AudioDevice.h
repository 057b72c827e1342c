#pragma once
// The sound output: clips loaded from WAV files and channels that play them.
#include <string>

namespace engine {

struct AudioClipHandle {
  int id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioClipHandle&) const = default;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a WAV (or OGG) file once; an unreadable file logs an error naming it and yields none.
  virtual AudioClipHandle LoadClip(const std::string& path) = 0;
  virtual float ClipLength(AudioClipHandle clip) const = 0;
  // Plays on a free channel; returns the channel, or -1 when none could play.
  virtual int Play(AudioClipHandle clip, float volume, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual bool silent() const = 0;
};

}  // namespace engine
