#pragma once
#include "engine/audio/AudioSource.h"

class SoundManagerExtensions {
 public:
  SoundManagerExtensions() = delete;
  // Sets the loop flag and plays; the caller has already looked at the switches.
  static void PlayBySwitch(engine::AudioSource& source, bool isLoop) {
    source.SetLoop(isLoop);
    source.Play();
  }
};
