#pragma once
#include <vector>

#include "frame/BaseFuncManager.h"
#include "services/AudioClipType.h"

// The sound service: cues and background music.
class AudioManager : public BaseFuncManager {
 public:
  // The only entry for sound effects.
  void PlayAudioEffect(AudioClipType type, float volume, bool isLoop);

  struct Played {
    AudioClipType type;
    float volume;
    bool isLoop;
  };
  // What was asked for, most recent last (read by tests and the developer overlay).
  const std::vector<Played>& played() const { return played_; }

 private:
  std::vector<Played> played_;
};
