#pragma once
// An audio device that makes no sound, for logic tests, tools and headless runs. Every path
// gets a clip handle (paths are relative to the assets root, or absolute; the length comes from
// the WAV header when the file exists) and every play is recorded. A looped play, or one whose
// length is unknown, sounds until stopped; any other play falls quiet once its clip's length
// has passed in the runtime's unscaled time.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
 public:
  struct PlayRecord {
    std::string path;
    float volume;
    bool loop;
    int channel;
  };

  AudioClipHandle LoadClip(const std::string& path) override;
  float ClipLength(AudioClipHandle clip) const override;
  int Play(AudioClipHandle clip, float volume, bool loop) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  bool silent() const override { return true; }

  // Every play so far, oldest first.
  const std::vector<PlayRecord>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  // The path a handle was loaded from; empty for none.
  std::string PathOf(AudioClipHandle clip) const;
  // The current volume of a channel, -1 for one that never played.
  float VolumeOf(int channel) const;
  int playingCount() const;

 private:
  struct Clip {
    std::string path;
    float length = 0.0f;  // 0: unknown
  };
  struct Channel {
    float volume = 0.0f;
    bool loop = false;
    bool stopped = false;
    double endsAt = 0.0;  // unscaled time; 0 for never
  };
  static double Now();

  std::vector<Clip> clips_;  // handle id - 1
  std::unordered_map<std::string, AudioClipHandle> byPath_;
  std::vector<Channel> channels_;  // channels are never reused
  std::vector<PlayRecord> plays_;
};

}  // namespace engine
